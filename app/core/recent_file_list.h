#pragma once
// The list of the four projects opened or saved last, newest first, kept in
// the program's settings ("Recent File List"/"File1".."File4").

#include <QString>
#include <QStringList>

namespace halvo::core {

class CRecentFileList {
public:
    static constexpr int kSize = 4;

    // Reads the list from the settings.
    CRecentFileList();

    // Puts the path first, absolute and clean (absoluteCleanPath), removes an
    // earlier entry of it or of the file it names and stores the list.
    void add(const QString& path);
    QStringList files() const { return m_files; }
    int size() const { return static_cast<int>(m_files.size()); }
    // Entry i; throws std::invalid_argument for an index outside the list.
    QString file(int i) const;

private:
    void store() const;
    QStringList m_files;
};

}  // namespace halvo::core
