#pragma once
// The command-line help: the keys the program takes, in the interface
// language; shown when the program is started with -h or --help.

#include <QDialog>

namespace halvo::ui {

class CHelpDlg : public QDialog {
    Q_OBJECT
public:
    explicit CHelpDlg(QWidget* parent = nullptr);
};

}  // namespace halvo::ui
