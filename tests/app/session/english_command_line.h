#pragma once
// The command line a session starts its program with: the English interface,
// whatever language a test before it stored. The program keeps pointers into
// it, so it stays where it was made.

namespace halvo::session_test {

struct EnglishCommandLine {
    EnglishCommandLine() = default;
    EnglishCommandLine(const EnglishCommandLine&) = delete;
    EnglishCommandLine& operator=(const EnglishCommandLine&) = delete;

    int argc = 3;
    char name[17] = "test_app_session";
    char language[3] = "-l";
    char english[6] = "en-US";
    char* argv[4] = {name, language, english, nullptr};
};

}  // namespace halvo::session_test
