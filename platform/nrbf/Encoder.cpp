/*
 * Turns the store's five dictionaries into one binary object stream in a single forward pass.
 * `Encode` reserves the buffer and a one-use encoder fills it: header, library and root, then the
 * dictionary records, the comparer they share, the entry arrays and the end mark. Dictionaries,
 * comparer and arrays are referred to before they are written, so their ids are taken with the
 * first reference and kept in fields until their own records need them. All ids come from one
 * running counter, so reordering calls changes the bytes.
 */
#include "platform/nrbf/Encoder.h"

#include <array>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/nrbf/ByteWriter.h"
#include "platform/nrbf/Format.h"
#include "platform/nrbf/ObjectIds.h"
#include "platform/nrbf/RecordShapes.h"

namespace nrbf {
namespace {

// Good for one stream: the id counter and the stored ids are never reset, so a second `Run` would
// go on from the first one's numbers.
class Encoder {
public:
    explicit Encoder(std::vector<uint8_t>& out) : w_(out) {}

    void Run(const SaveData& data) {
        int32_t rootId = ids_.New(ObjectIds::kRoot);
        Header(rootId);
        Library();
        Root(rootId);
        ForEach(data, [this](const auto& dictionary) { DictionaryRecord(dictionary); });
        ComparerRecord();
        ForEach(data, [this](const auto& dictionary) { ArrayRecord(dictionary); });
        w_.Record(RecordKind::MessageEnd);
    }

private:
    // Both passes in `Run` go through here, so this order fixes the sequence of the records and
    // also of the ids taken while they are written.
    template <class F>
    static void ForEach(const SaveData& data, F&& f) {
        f(data.FloatValues);
        f(data.LongValues);
        f(data.StringValues);
        f(data.BoolValues);
        f(data.IntValues);
    }

    void Header(int32_t rootId) {
        w_.Record(RecordKind::SerializedStreamHeader);
        w_.Int32(rootId);
        w_.Int32(kNoHeaderId);
        w_.Int32(kMajorVersion);
        w_.Int32(kMinorVersion);
    }

    void Library() {
        libraryId_ = ids_.New(ObjectIds::kLibrary);
        w_.Record(RecordKind::BinaryLibrary);
        w_.Int32(libraryId_);
        w_.Text(kLibraryName);
    }

    void Root(int32_t rootId) {
        w_.Record(RecordKind::ClassWithMembersAndTypes);
        w_.Int32(rootId);
        w_.Text(kRootClass);
        static const std::string kMembers = MemberBytes(RootMembers());
        w_.Int32(kKindCount);
        w_.Bytes(kMembers);
        w_.Int32(libraryId_);
        for (size_t kind = 0; kind < kKindCount; ++kind) {
            dictionaryIds_[kind] = ids_.New(ObjectIds::Dictionary(kind));
            Reference(dictionaryIds_[kind]);
        }
    }

    template <class V>
    void DictionaryRecord(const Dictionary<V>& dictionary) {
        auto kind = static_cast<size_t>(KindOf<V>());
        // The entry array is written once the dictionary has buckets, which it has from its first entry on.
        bool hasPairs = dictionary.HashSize() != 0;
        size_t memberCount = hasPairs ? 4 : 3;
        w_.Record(RecordKind::SystemClassWithMembersAndTypes);
        w_.Int32(dictionaryIds_[kind]);
        w_.Text(kKinds[kind].dictionary);
        // The three members of a dictionary that never held an entry, or all four.
        static const auto kMembers = MemberBytesByCount(DictionaryMembers(KindOf<V>()));
        w_.Int32(static_cast<int32_t>(memberCount));
        w_.Bytes(kMembers[memberCount]);

        w_.Int32(dictionary.Version());
        // The first dictionary creates the comparer's id; the others look it up again, which may
        // cost a number. Root, library and dictionaries have taken 1 to 7, so the comparer is 8.
        // If the float dictionary has an entry array, that is 9, the long dictionary's look-up
        // uses up 10 and its array gets 11. If not, the comparer was the last object looked up,
        // the second look-up is free and the long array gets 9.
        if (comparerId_ == 0) {
            comparerId_ = ids_.New(ObjectIds::kComparer);
        } else {
            ids_.Again(ObjectIds::kComparer);
        }
        Reference(comparerId_);
        w_.Int32(dictionary.HashSize());
        if (hasPairs) {
            arrayIds_[kind] = ids_.New(ObjectIds::Array(kind));
            Reference(arrayIds_[kind]);
        }
    }

    void ComparerRecord() {
        w_.Record(RecordKind::SystemClassWithMembersAndTypes);
        w_.Int32(comparerId_);
        w_.Text(kComparerClass);
        w_.Int32(0);
    }

    template <class V>
    void ArrayRecord(const Dictionary<V>& dictionary) {
        const KindNames& names = NamesOf(KindOf<V>());
        int32_t arrayId = arrayIds_[static_cast<size_t>(KindOf<V>())];
        // No id means `DictionaryRecord` wrote no reference to an array, so no record may follow
        // either.
        if (arrayId == 0) return;
        w_.Record(RecordKind::BinaryArray);
        w_.Int32(arrayId);
        w_.Byte(kSingleArray);
        // One dimension, then its length. The length goes out before the entries, so the loop
        // below must visit exactly `Count()` of them.
        w_.Int32(1);
        w_.Int32(static_cast<int32_t>(dictionary.Count()));
        w_.Type(BinaryType::SystemClass);
        w_.Text(names.pair);
        int32_t metadataId = 0;
        for (const auto& entry : dictionary) {
            int32_t elementId = ids_.Element();
            // Only the first entry spells out the pair class; later ones give their own id and
            // then that entry's. Element ids are negative, so zero can mean that no class is
            // written yet: with the counter at 16, the first entry is -17 and the later ones refer
            // to -17.
            if (metadataId == 0) {
                metadataId = elementId;
                PairClass(KindOf<V>(), elementId);
            } else {
                w_.Record(RecordKind::ClassWithId);
                w_.Int32(elementId);
                w_.Int32(metadataId);
            }
            String(entry.key);
            Value(entry.value);
        }
    }

    void PairClass(ValueKind kind, int32_t elementId) {
        w_.Record(RecordKind::SystemClassWithMembersAndTypes);
        w_.Int32(elementId);
        w_.Text(NamesOf(kind).pair);
        // Built once for all kinds, since this function is not a template and its one static
        // serves every kind.
        static const std::array<std::string, kKindCount> kMembers = [] {
            std::array<std::string, kKindCount> members;
            for (size_t i = 0; i < kKindCount; ++i) members[i] = MemberBytes(EntryMembers(static_cast<ValueKind>(i)));
            return members;
        }();
        w_.Int32(2);
        w_.Bytes(kMembers[static_cast<size_t>(kind)]);
    }

    void Value(float value) { w_.Single(value); }
    void Value(int64_t value) { w_.Int64(value); }
    void Value(const std::string& value) { String(value); }
    void Value(bool value) { w_.Bool(value); }
    void Value(int32_t value) { w_.Int32(value); }

    void String(std::string_view text) {
        if (text.empty() && emptyStringId_ != 0) {
            ids_.Again(ObjectIds::kEmptyString);
            Reference(emptyStringId_);
            return;
        }
        // Each non-empty text gets a fresh token, so equal texts are still written out in full
        // with ids of their own; only the empty string is shared, between keys and values alike.
        int32_t id = ids_.New(text.empty() ? ObjectIds::kEmptyString : ids_.Fresh());
        if (text.empty()) emptyStringId_ = id;
        w_.Record(RecordKind::BinaryObjectString);
        w_.Int32(id);
        w_.Text(text);
    }

    void Reference(int32_t id) {
        w_.Record(RecordKind::MemberReference);
        w_.Int32(id);
    }

    ByteWriter w_;
    ObjectIds ids_;
    int32_t libraryId_ = 0;
    int32_t comparerId_ = 0;
    // Zero until the first empty string is written; real ids start at 1.
    int32_t emptyStringId_ = 0;
    std::array<int32_t, kKindCount> dictionaryIds_{};
    std::array<int32_t, kKindCount> arrayIds_{};
};

// Enough room for the whole stream, so that the writer never grows its buffer: growing copied the stream
// and cleared twice its room, which cost more than the writing. The records and names every stream holds
// take 3.6 KB; a dictionary with entries adds its array's member, the array record and its first entry's
// class (its class names and about 64 bytes); an entry adds its texts and at most 32 bytes of records.
size_t RoomFor(const SaveData& data) {
    size_t size = 4096;
    auto add = [&size](const auto& dictionary) {
        if (dictionary.HashSize() == 0) return;  // no entry array
        const KindNames& names = NamesOf(KindOf<typename std::decay_t<decltype(dictionary)>::Value>());
        size += names.pairArray.size() + 2 * names.pair.size() + 64;
        for (const auto& entry : dictionary) size += entry.key.size() + 32;
    };
    add(data.FloatValues);
    add(data.LongValues);
    add(data.StringValues);
    add(data.BoolValues);
    add(data.IntValues);
    for (const auto& entry : data.StringValues) size += entry.value.size() + 16;
    return size;
}

}  // namespace

std::vector<uint8_t> Encode(const SaveData& data) {
    std::vector<uint8_t> out;
    out.reserve(RoomFor(data));
    Encoder(out).Run(data);
    return out;
}

}  // namespace nrbf
