#pragma once
// Gives this process another standard input for the life of a test, as a
// program started with "< file" has: /dev/stdin and /dev/fd/0 then lead to
// that file.

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QString>

#include "tests/app/unique_descriptor.h"

namespace halvo::test {

class StandardInputFrom {
public:
    explicit StandardInputFrom(const QString& path) : m_previous(::dup(0))
    {
        const UniqueDescriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC));
        m_replaced = file.isValid() && ::dup2(file.get(), 0) == 0;
    }
    ~StandardInputFrom()
    {
        if (m_previous.isValid())
            ::dup2(m_previous.get(), 0);
    }
    StandardInputFrom(const StandardInputFrom&) = delete;
    StandardInputFrom& operator=(const StandardInputFrom&) = delete;

    bool replaced() const { return m_replaced; }

private:
    UniqueDescriptor m_previous;
    bool m_replaced = false;
};

}  // namespace halvo::test
