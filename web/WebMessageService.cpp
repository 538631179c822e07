/*
 * Messages with only an OK button are queued and answered Ok at once; any other message is put to
 * the page's ask function, whose true means Ok and false Cancel.
 */
#include "web/WebMessageService.h"

const char* messageIconName(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error:
        return "error";
    case MessageIcon::Warning:
        return "warning";
    case MessageIcon::Question:
        return "question";
    case MessageIcon::Information:
        // Falls through to the shared return below.
        break;
    }
    return "information";
}

MessageAnswer WebMessageService::show(const Message& message)
{
    if (message.buttons == MessageButtons::Ok) {
        m_pending.push_back(message);
        return MessageAnswer::Ok;
    }
    const bool ok = m_ask(message.text, message.title, std::string(messageIconName(message.icon))).as<bool>();
    return ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

std::vector<Message> WebMessageService::take()
{
    std::vector<Message> out;
    out.swap(m_pending);
    return out;
}
