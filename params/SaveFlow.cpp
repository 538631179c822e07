#include "params/SaveFlow.h"

namespace {

std::string fileNameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

SaveFlow::SaveFlow(MessageService& messages, Setup setup, std::function<ParameterFile()> render)
    : m_messages(messages), m_setup(std::move(setup)), m_render(std::move(render))
{
    m_step = m_setup.ask ? Step::Ask : firstWrite();
}

std::string SaveFlow::question() const
{
    return question(m_setup.model && m_setup.model->isEncrypted(), m_setup.cardPath);
}

std::string SaveFlow::question(bool encrypted, const std::string& cardPath)
{
    // The plain dialog's question has always been spelled this way.
    return (encrypted ? "Save all parameters to \"" : "Sava all parameters to \"") + cardPath + "\" ?";
}

const std::string& SaveFlow::path() const
{
    return m_step == Step::WriteBackup ? m_setup.backupPath : m_setup.cardPath;
}

SaveFlow::Step SaveFlow::answered(MessageAnswer answer)
{
    if (m_step != Step::Ask)
        return m_step;
    m_asked = true;
    m_step = answer == MessageAnswer::Ok ? firstWrite() : Step::Done;
    return m_step;
}

std::vector<FileProblem> SaveFlow::problemsOf(const ParameterFile& file)
{
    std::vector<FileProblem> problems = file.cuts();
    for (FileProblem& problem : ParameterFileRules::problemsOf(file.model(), file.text()))
        problems.push_back(std::move(problem));
    return problems;
}

void SaveFlow::render()
{
    m_file = m_render();
    if (m_setup.checkValues && !m_file->problem())
        m_problems = problemsOf(*m_file);
}

SaveFlow::Step SaveFlow::firstWrite()
{
    render();
    if (!m_problems.empty()) {
        if (m_setup.tellOutcome) {
            std::string detail;
            for (const FileProblem& problem : m_problems)
                detail += (detail.empty() ? "" : "\n") + ParameterFileRules::describe(problem);
            m_messages.show({kRefused, MessageTitle::Tips, MessageIcon::Error, MessageButtons::Ok, detail});
        }
        return m_step = Step::Done;
    }
    m_step = m_setup.order == Order::BackupFirst ? Step::WriteBackup : Step::WriteCard;
    // A file that cannot be written is not handed to the front end: each
    // write fails with the reason, and the flow goes on as after any failure.
    while (m_file->problem() && (m_step == Step::WriteBackup || m_step == Step::WriteCard))
        written(false, *m_file->problem());
    return m_step;
}

SaveFlow::Step SaveFlow::written(bool ok, const std::string& cause)
{
    if (m_step == Step::WriteBackup) {
        m_backupTried = true;
        m_backupWritten = ok;
        m_backupFailure = ok ? std::string() : m_setup.backupPath + ": " + cause;
    } else if (m_step == Step::WriteCard) {
        m_cardTried = true;
        m_cardWritten = ok;
        m_cardFailure = ok ? std::string() : m_setup.cardPath + ": " + cause;
    } else {
        return m_step;
    }
    return afterWrite();
}

SaveFlow::Step SaveFlow::downloaded()
{
    if (m_step != Step::WriteCard)
        return m_step;
    m_cardTried = true;
    if (m_setup.tellOutcome)
        m_messages.information(fileNameOf(m_setup.cardPath) + " downloaded: copy it to the card as " +
                               m_setup.cardPath);
    // Nothing reached a card: the sound goes the same way, and the other
    // drives are not touched.
    return m_step = m_setup.placeSound ? Step::PlaceSound : Step::Done;
}

SaveFlow::Step SaveFlow::afterWrite()
{
    if (!m_backupTried && m_setup.order == Order::BackupFirst)
        return m_step = Step::WriteBackup;
    if (!m_cardTried)
        return m_step = Step::WriteCard;
    // krt-cli keeps the backup copy of a card that was written only.
    if (!m_backupTried && m_cardWritten)
        return m_step = Step::WriteBackup;
    return afterCard();
}

SaveFlow::Step SaveFlow::afterCard()
{
    if (m_setup.tellOutcome) {
        // The backup copy is a convenience: its failure does not make the
        // save fail, but the user learns that the PC holds no copy.
        const std::string backupNote =
            m_backupFailure.empty() ? std::string() : "The backup copy was not written: " + m_backupFailure;
        if (m_cardWritten)
            m_messages.show({kSaved, MessageTitle::Tips, MessageIcon::Information, MessageButtons::Ok, backupNote});
        else
            m_messages.show({kSaveFailed, MessageTitle::Tips, MessageIcon::Error, MessageButtons::Ok,
                             m_cardFailure + (backupNote.empty() ? "" : "\n" + backupNote)});
    }
    return m_step = m_setup.placeSound ? Step::PlaceSound : afterSound();
}

SaveFlow::Step SaveFlow::afterSound() const
{
    // The other drives' copies go only once the target holds the new file:
    // after a failed write they may be the only good copy left.
    return m_setup.removeOthers && m_cardWritten ? Step::RemoveOthers : Step::Done;
}

SaveFlow::Step SaveFlow::done()
{
    if (m_step == Step::PlaceSound)
        return m_step = afterSound();
    if (m_step == Step::RemoveOthers)
        m_step = Step::Done;
    return m_step;
}
