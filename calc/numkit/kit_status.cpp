#include "calc/numkit/kit_status.h"

namespace halvo::numkit {

namespace {
// The only state of the kit: the status of the most recent routine call.
// Thread-local so that independent runs on different threads do not see each other's errors.
thread_local KitStatus g_lastStatus;
}  // namespace

KitStatus lastStatus() { return g_lastStatus; }

void setLastStatus(KitStatus status) { g_lastStatus = status; }

void ERSET(int /*iersvr*/, int /*ipact*/, int /*isact*/) {}

int N1RTY(int /*iopt*/) { return g_lastStatus.type; }

int IERCD() { return g_lastStatus.code; }

}  // namespace halvo::numkit
