#include "calc/run/input_file.h"

#include "calc/run/run_codes.h"

namespace halvo::run {
namespace {

using io::ReadResult;

// Reads one item; false when the read must stop (with `bad` set on a malformed value).
template <typename Read>
bool readItem(Read read, bool& bad) {
    const ReadResult result = read();
    if (result == ReadResult::Bad) bad = true;
    return result == ReadResult::Value || result == ReadResult::Null;
}

}  // namespace

int readNodeCount(io::ListReader& reader, int& nodeCount) {
    reader.beginRead();
    std::int32_t count = 0;
    if (reader.readInteger(count) != ReadResult::Value) return code::kInputInvalid;
    if (count > kMaxNodes) return code::kTooManyNodes;
    nodeCount = count < 0 ? 0 : count;
    return code::kSuccess;
}

int readNodeRecords(io::ListReader& reader, std::vector<NodeInput>& nodes) {
    reader.beginRead();
    bool bad = false;
    for (NodeInput& node : nodes) {
        const bool complete =
            readItem([&] { return reader.readText(node.NODE, 8); }, bad) &&
            readItem([&] { return reader.readReal(node.PAMB); }, bad) &&
            readItem([&] { return reader.readReal(node.DIAM_EXT); }, bad) &&
            readItem([&] { return reader.readReal(node.WALL_TH); }, bad) &&
            readItem([&] { return reader.readReal(node.LENGTH); }, bad) &&
            readItem([&] { return reader.readInteger(node.N_BEND); }, bad) &&
            readItem([&] { return reader.readText(node.PHASE, 8); }, bad) &&
            readItem([&] { return reader.readReal(node.PRES); }, bad) &&
            readItem([&] { return reader.readReal(node.TEMP); }, bad) &&
            readItem([&] { return reader.readText(node.RUPTYPE, 10); }, bad) &&
            readItem([&] { return reader.readReal(node.AREA_RUP); }, bad) &&
            readItem([&] { return reader.readText(node.FLOLIM, 3); }, bad) &&
            readItem([&] { return reader.readReal(node.AREA_LIM); }, bad) &&
            readItem([&] { return reader.readReal(node.GAP_RP_LM); }, bad) &&
            readItem([&] { return reader.readText(node.BLD_LM, 3); }, bad) &&
            readItem([&] { return reader.readReal(node.TARG_DIST); }, bad);
        if (!complete) break;
    }
    return bad ? code::kInputInvalid : code::kSuccess;
}

}  // namespace halvo::run
