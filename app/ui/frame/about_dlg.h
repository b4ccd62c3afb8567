#pragma once
// The About box: what the program does, its version, a picture and a link
// to the maker, in the interface language.

#include <QDialog>

namespace halvo::ui {

class CLinkCtrlEx;

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    CLinkCtrlEx* link() const { return m_link; }

    // The picture of the box: a jet from a ruptured pipe striking a wall.
    static QPixmap drawPicture(QSize size);

private:
    CLinkCtrlEx* m_link = nullptr;
};

}  // namespace halvo::ui
