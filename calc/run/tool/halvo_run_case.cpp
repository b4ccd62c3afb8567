// Runs the calculation library on one input file and says where its case files are.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

extern "C" void HALVO_DLL(const char* path, std::int32_t pathLen, std::int32_t* ierr, std::int32_t* idummy);

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s INPUT.dat\n", argv[0]);
        return 2;
    }
    const std::string path = argv[1];
    std::int32_t ierr = 0;
    std::int32_t idummy = 0;
    HALVO_DLL(path.data(), static_cast<std::int32_t>(path.size()), &ierr, &idummy);
    const std::string base = path.substr(0, path.rfind('.'));
    std::printf("return code: %d\n", ierr);
    for (const char* extension : {".RES", ".LIS", ".PLO", ".ERR"}) std::printf("  %s%s\n", base.c_str(), extension);
    return ierr == 0 ? 0 : 1;
}
