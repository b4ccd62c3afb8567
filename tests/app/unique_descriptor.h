#pragma once
// A descriptor of this process that a test owns: closed when the owner goes
// or takes another.

#include <unistd.h>

namespace halvo::test {

class UniqueDescriptor {
public:
    // Owns `descriptor`; a negative one (a failed open) is none.
    explicit UniqueDescriptor(int descriptor = -1) : m_descriptor(descriptor) {}
    ~UniqueDescriptor() { reset(); }
    UniqueDescriptor(const UniqueDescriptor&) = delete;
    UniqueDescriptor& operator=(const UniqueDescriptor&) = delete;

    int get() const { return m_descriptor; }
    bool isValid() const { return m_descriptor >= 0; }
    void reset(int descriptor = -1)
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        m_descriptor = descriptor;
    }

private:
    int m_descriptor;
};

}  // namespace halvo::test
