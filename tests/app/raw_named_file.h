#pragma once
// An empty file made and removed by its bytes, for names that Qt cannot
// express (not valid in the system's encoding), so that no temporary
// folder is left behind with a file it cannot remove.

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>

namespace halvo::test {

class RawNamedFile {
public:
    explicit RawNamedFile(QByteArray name) : m_name(std::move(name))
    {
        const int file = ::open(m_name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        m_created = file >= 0;
        if (m_created)
            ::close(file);
    }
    ~RawNamedFile() { ::unlink(m_name.constData()); }
    RawNamedFile(const RawNamedFile&) = delete;
    RawNamedFile& operator=(const RawNamedFile&) = delete;

    bool created() const { return m_created; }
    bool exists() const { return ::access(m_name.constData(), F_OK) == 0; }

private:
    QByteArray m_name;
    bool m_created = false;
};

}  // namespace halvo::test
