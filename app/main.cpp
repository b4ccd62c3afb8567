// The Halvo program.

#include "app/core/process_heap.h"
#include "app/ui/frame/halvo_app.h"

int main(int argc, char** argv)
{
    halvo::core::limitHeapArenas();
    halvo::ui::CHalvoApp app(argc, argv);
    if (!app.InitInstance())
        return app.ExitInstance();
    const int code = app.exec();
    app.ExitInstance();
    return code;
}
