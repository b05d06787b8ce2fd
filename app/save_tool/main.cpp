// dragonegg-save: prints a save file as text, checks that one reads, or builds one from store operations.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file/Read.h"
#include "platform/file/Write.h"
#include "platform/nrbf/Decoder.h"
#include "platform/nrbf/DumpText.h"
#include "platform/nrbf/Encoder.h"
#include "platform/nrbf/Ops.h"
#include "platform/nrbf/SaveCode.h"

namespace {

constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

constexpr const char* kUsageLine =
    "usage: dragonegg-save dump FILE | check FILE | replay OPS OUT | export FILE | import CODE_FILE SAVE | --help";

constexpr const char* kHelp =
    "dragonegg-save: read and write Dragon Egg save files.\n"
    "\n"
    "  dragonegg-save dump FILE      print the save file, one value a line: TYPE<TAB>KEY<TAB>VALUE,\n"
    "                                each dictionary headed by TYPE<TAB>#version=N<TAB>hash=M\n"
    "  dragonegg-save check FILE     exit 0 when the file reads, else print why and exit 1\n"
    "  dragonegg-save replay OPS OUT apply the store operations in OPS (TYPE<TAB>KEY<TAB>VALUE lines)\n"
    "                                to an empty store and write the save file OUT\n"
    "  dragonegg-save export FILE    print the save file as a text code to move it to another device\n"
    "  dragonegg-save import CODE_FILE SAVE\n"
    "                                check the code in CODE_FILE completely, then write it as the save\n"
    "                                file SAVE; the replaced file is kept as SAVE.before-import\n"
    "  dragonegg-save --help         print this text\n"
    "\n"
    "Exit status: 0 on success, 1 when a file cannot be read or written, 2 on a usage error.\n";

// Hands back the failure status so that a command can report and leave in one statement: return
// Fail(...).
int Fail(const std::string& message) {
    std::fprintf(stderr, "dragonegg-save: %s\n", message.c_str());
    return kFailed;
}

// Reads and decodes FILE with the game's own limit, so that "check" passes exactly what the game would load;
// on failure prints why and returns false.
bool Load(const std::string& path, nrbf::SaveData& data) {
    fileio::Result<std::vector<uint8_t>> bytes = fileio::ReadFile(path, fileio::kMaxFileBytes);
    if (!bytes) {
        Fail(bytes.message());
        return false;
    }
    nrbf::DecodeResult result = nrbf::Decode(bytes.value());
    if (!result.ok()) {
        Fail(path + ": " + result.error->ToString());
        return false;
    }
    // Reached only after a complete decode, so `data` is untouched when Load returns false.
    data = std::move(result.data);
    return true;
}

int Dump(const std::string& path) {
    nrbf::SaveData data;
    if (!Load(path, data)) return kFailed;
    std::string text = nrbf::Dump(data);
    // stdout is buffered: fwrite can accept everything and the disk still turn out to be full at
    // the flush, so both are checked before success is reported. Passing the size also writes text
    // that contains zero bytes in full.
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        return Fail("cannot write the dump");
    }
    return kOk;
}

// Silent on success; Load has already printed the reason on failure.
int Check(const std::string& path) {
    nrbf::SaveData data;
    return Load(path, data) ? kOk : kFailed;
}

// The operations are read and parsed completely before OUT is written, so an error in OPS leaves
// an existing OUT as it was.
int Replay(const std::string& opsPath, const std::string& outPath) {
    fileio::Result<std::string> text = fileio::ReadTextFile(opsPath);
    if (!text) return Fail(text.message());
    nrbf::OpsResult ops = nrbf::ParseOps(text.value());
    if (!ops.ok()) return Fail(opsPath + ": " + ops.error->ToString());
    nrbf::SaveData data;
    nrbf::ApplyOps(data, ops.ops);
    fileio::Result<fileio::Written> written = fileio::WriteFileAtomically(outPath, nrbf::Encode(data));
    if (!written) return Fail(written.message());
    // A warning comes with a write that succeeded, so it goes to stderr and the exit status stays
    // 0.
    if (!written->warning.empty()) std::fprintf(stderr, "dragonegg-save: %s\n", written->warning.c_str());
    return kOk;
}

int Export(const std::string& path) {
    nrbf::SaveData data;
    if (!Load(path, data)) return kFailed;
    // The decode above serves only as a check. The code is made from the file's own bytes, read
    // again here, so the other device gets this exact file and not a re-encoding of its values.
    fileio::Result<std::vector<uint8_t>> bytes = fileio::ReadFile(path, fileio::kMaxFileBytes);
    if (!bytes) return Fail(bytes.message());
    std::string code = nrbf::EncodeSaveCode(bytes.value()) + "\n";
    if (std::fwrite(code.data(), 1, code.size(), stdout) != code.size() || std::fflush(stdout) != 0)
        return Fail("cannot write the code");
    return kOk;
}

// Nothing is replaced until the code has been checked through; the save it replaces is kept first.
int Import(const std::string& codePath, const std::string& savePath) {
    // The code is text and may be longer than the bytes it carries, so it is allowed twice the
    // size of a save file.
    fileio::Result<std::string> text = fileio::ReadTextFile(codePath, fileio::kMaxFileBytes * 2);
    if (!text) return Fail(text.message());
    nrbf::SaveCodeResult code = nrbf::DecodeSaveCode(text.value());
    if (!code.bytes) return Fail(codePath + ": " + code.error + "; nothing was changed");
    // The old save is read as plain bytes and not decoded, so even one the game could not load is
    // kept.
    fileio::Result<std::vector<uint8_t>> old = fileio::ReadFile(savePath, fileio::kMaxFileBytes);
    if (old) {
        // The backup's name is fixed, so a second import replaces the backup of the first.
        fileio::Result<fileio::Written> kept = fileio::WriteFileAtomically(savePath + ".before-import", old.value());
        if (!kept) return Fail(kept.message() + "; nothing was changed");
    } else if (old.kind() != fileio::ErrorKind::Missing) {
        return Fail(old.message() + "; nothing was changed");
    }
    fileio::Result<fileio::Written> written = fileio::WriteFileAtomically(savePath, *code.bytes);
    // Unlike the failures above, this one does not say that nothing was changed: the backup may
    // already have been written.
    if (!written) return Fail(written.message());
    if (!written->warning.empty()) std::fprintf(stderr, "dragonegg-save: %s\n", written->warning.c_str());
    return kOk;
}

// For wrong arguments the usage goes to stderr with status 2, whereas a requested --help goes to
// stdout with status 0.
int Usage() {
    std::fprintf(stderr, "%s\n", kUsageLine);
    return kUsage;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(kHelp, stdout);
        return kOk;
    }
    // The argument count must match exactly: "dump" without a file, or with two, falls through to
    // the usage line.
    if (args.size() == 2 && args[0] == "dump") return Dump(args[1]);
    if (args.size() == 2 && args[0] == "check") return Check(args[1]);
    if (args.size() == 3 && args[0] == "replay") return Replay(args[1], args[2]);
    if (args.size() == 2 && args[0] == "export") return Export(args[1]);
    if (args.size() == 3 && args[0] == "import") return Import(args[1], args[2]);
    return Usage();
}
