#pragma once
// Gives this process another standard input for the life of a test, as a
// program started with "< file" has: /dev/stdin and /dev/fd/0 then lead to
// that file.

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QString>

namespace halvo::test {

class StandardInputFrom {
public:
    explicit StandardInputFrom(const QString& path) : m_previous(::dup(0))
    {
        const int file = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        m_replaced = file >= 0 && ::dup2(file, 0) == 0;
        if (file >= 0)
            ::close(file);
    }
    ~StandardInputFrom()
    {
        if (m_previous >= 0) {
            ::dup2(m_previous, 0);
            ::close(m_previous);
        }
    }
    StandardInputFrom(const StandardInputFrom&) = delete;
    StandardInputFrom& operator=(const StandardInputFrom&) = delete;

    bool replaced() const { return m_replaced; }

private:
    int m_previous;
    bool m_replaced = false;
};

}  // namespace halvo::test
