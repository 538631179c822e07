#include "cli/CliApp.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <unistd.h>

int main(int argc, char* argv[])
{
    std::vector<std::string> args(argv + 1, argv + argc);
    const int status = runCli(args, std::cout, std::cerr);
    // runCli has flushed what it printed; some file systems (a network share)
    // tell of bytes they could not keep only when the file is closed. A
    // standard output closed from the start has had nothing written to it.
    if (status == 0 && ::close(STDOUT_FILENO) != 0 && errno != EBADF) {
        std::cerr << "krt-cli: could not write the output: " << std::strerror(errno) << "\n";
        return 1;
    }
    return status;
}
