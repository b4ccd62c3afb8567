#pragma once
// A link: its text underlined, a tooltip, and a click opens the address with
// the system's default handler.

#include <QLabel>
#include <QUrl>

namespace halvo::ui {

class CLinkCtrlEx : public QLabel {
    Q_OBJECT
public:
    CLinkCtrlEx(const QString& text, const QUrl& address, const QString& tooltip, QWidget* parent = nullptr);

    QUrl address() const { return m_address; }

signals:
    // After a click, with the address handed to the system.
    void opened(const QUrl& address);

private:
    QUrl m_address;
};

}  // namespace halvo::ui
