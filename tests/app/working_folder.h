#pragma once
// Makes a folder this process's working folder for the life of a test, so
// that relative paths resolve from it.

#include <QDir>
#include <QString>

namespace halvo::test {

class WorkingFolder {
public:
    explicit WorkingFolder(const QString& folder) : m_previous(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~WorkingFolder() { QDir::setCurrent(m_previous); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    QString m_previous;
};

}  // namespace halvo::test
