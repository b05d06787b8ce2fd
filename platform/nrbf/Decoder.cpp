/*
 * Turns the bytes of a stream into a SaveData, refusing whatever does not have the expected shape.
 * Decode runs a Decoder on tables kept per thread; Run reads the records once, front to back,
 * entering ids in a slot table, and Link then joins the root, its dictionaries, their comparers
 * and entry arrays. The join waits for the end record because these references may point forward,
 * while a reference to a string may only point back. A failed check throws a ReadFailure, which
 * Decode turns into an error with a byte offset.
 */
#include "platform/nrbf/Decoder.h"

#include <algorithm>
#include <array>
#include <new>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/nrbf/ByteReader.h"
#include "platform/nrbf/FewOf.h"
#include "platform/nrbf/Format.h"
#include "platform/nrbf/RecordNames.h"
#include "platform/nrbf/RecordShapes.h"

namespace nrbf {
namespace {

// Every id the platform's writer hands out pays for a record of at least five bytes, so a larger id than
// this cannot come from it; the bound also keeps the id table in proportion to the file.
constexpr size_t kBytesPerId = 4;
// The smallest entry after the first: a ClassWithId record (9 bytes), a string reference (5), a bool (1).
constexpr size_t kMinEntryBytes = 15;
constexpr size_t kReservedEntries = 1024;
// Enough ids for a file of a few play sessions, so that the id table rarely grows.
constexpr size_t kReservedIds = 128;

enum class ObjectKind : uint8_t { None, Library, Root, Dictionary, Comparer, Array, String, Entry };

// What is known of one id. The index leads into dictionaries_, strings_ or the arrays of the
// slot's valueKind; for a library, root, comparer or entry it is 0 and unused.
struct Slot {
    ObjectKind kind = ObjectKind::None;
    ValueKind valueKind = ValueKind::Float;
    bool referenced = false;
    uint32_t index = 0;  // into the reader's list for its kind
    uint32_t read = 0;   // the read that defined it: a slot of an earlier read is free
    size_t offset = 0;   // where its record starts
};

// Dictionaries, entry arrays and the comparer are there only to be referred to.
bool NeedsReference(ObjectKind kind) {
    // Define counts these kinds up and Resolve counts them down, so that Link can tell from one
    // number whether any is left over.
    return kind == ObjectKind::Dictionary || kind == ObjectKind::Array || kind == ObjectKind::Comparer;
}

// The offset stays with the id because Link follows references long after they were read, and its
// messages must still point into the file.
struct Reference {
    int32_t id = 0;
    size_t offset = 0;
};

// A dictionary as read, before its references are followed. pairs is empty when the record had no
// KeyValuePairs member.
struct DictionaryRecord {
    ValueKind kind = ValueKind::Float;
    int32_t version = 0;
    int32_t hashSize = 0;
    size_t hashSizeOffset = 0;
    Reference comparer;
    std::optional<Reference> pairs;
};

std::string Describe(const Slot& slot) {
    std::string word(NamesOf(slot.valueKind).word);
    switch (slot.kind) {
        case ObjectKind::Library:
            return "the library";
        case ObjectKind::Root:
            return "the root record";
        case ObjectKind::Dictionary:
            return "the " + word + " dictionary";
        case ObjectKind::Comparer:
            return "a comparer";
        case ObjectKind::Array:
            return "the " + word + " entry array";
        case ObjectKind::String:
            return "a string";
        case ObjectKind::Entry:
            return "an entry";
        case ObjectKind::None:
            break;
    }
    return "nothing";
}

// Names what a message is about: a member of a class, or a thing on its own.
struct Where {
    std::string_view owner;
    std::string_view member = {};
    std::string_view prefix = {};

    // Owner A and member B with the prefix "the class of " give "the class of A.B". The parts are
    // views, so what they point to must still exist when this is called.
    std::string Text() const {
        std::string text = std::string(prefix) + std::string(owner);
        return member.empty() ? text : text + "." + std::string(member);
    }
};

// The reader's own tables, kept from one read to the next on the same thread so that reading allocates
// only what the store keeps.
struct Scratch {
    // May be longer than the current file needs and still hold slots of earlier reads.
    std::vector<Slot> slots;
    uint32_t reads = 0;  // numbers the reads, so that the id table is never cleared
    std::vector<std::string_view> strings;
    std::vector<DictionaryRecord> dictionaries;

    // A huge file's tables are not kept after its read.
    void Trim() {
        constexpr size_t kKept = 4096;
        // Swapping with an empty vector gives the memory back, which clear() need not do.
        if (slots.capacity() > kKept) std::vector<Slot>().swap(slots);
        // The next number would wrap to 0, which untouched slots hold, and they would pass for
        // defined. Blanking the table lets the count begin again at 1.
        if (reads == UINT32_MAX) {
            slots.assign(slots.size(), Slot{});
            reads = 0;
        }
        // When the list is kept, its views still point into the input of the finished read; the
        // next Decoder's constructor clears them before use.
        if (strings.capacity() > kKept) std::vector<std::string_view>().swap(strings);
        if (dictionaries.capacity() > kKept) std::vector<DictionaryRecord>().swap(dictionaries);
    }
};

// Makes a single read: the constructor takes a new read number and empties the shared lists, and
// Run uses up the input and moves the arrays out. The tables belong to the Scratch, which must
// outlive the Decoder and serve no other one meanwhile.
class Decoder {
public:
    explicit Decoder(std::span<const uint8_t> bytes, Scratch& scratch)
        : in_(bytes),
          maxSlot_(bytes.size() / kBytesPerId + 8),
          read_(++scratch.reads),
          slots_(scratch.slots),
          strings_(scratch.strings),
          dictionaries_(scratch.dictionaries) {
        strings_.clear();
        dictionaries_.clear();
        // For 100 bytes maxSlot_ is 100 / 4 + 8 = 33, so the table starts with at least 34 slots.
        // One left larger by an earlier read is kept, and Define still holds ids to this file's
        // maxSlot_.
        slots_.resize(std::max(slots_.size(), std::min(maxSlot_ + 1, kReservedIds)));
    }

    // The first three records have a fixed order; classes and arrays after them may come in any
    // order up to the end record.
    SaveData Run() {
        ReadHeader();
        ReadLibrary();
        ReadRoot();
        while (ReadTopLevel()) {
        }
        Expect(in_.Remaining() == 0, in_.Offset(),
               [&] { return std::to_string(in_.Remaining()) + " bytes follow the end record"; });
        return Link();
    }

private:
    [[noreturn]] static void Fail(size_t offset, std::string message) { ByteReader::Fail(offset, std::move(message)); }

    // Messages are built only on failure: a good file costs no string work.
    // The message is built out of line, so that the checks of a good file stay small and inline.
    template <class Message>
    [[gnu::always_inline]] static void Expect(bool condition, size_t offset, Message&& message) {
        if (!condition) [[unlikely]]
            FailWith(offset, message);
    }
    template <class Message>
    [[noreturn, gnu::cold, gnu::noinline]] static void FailWith(size_t offset, Message& message) {
        Fail(offset, message());
    }

    static void ExpectRecord(size_t offset, uint8_t kind, RecordKind expected, const Where& where) {
        Expect(kind == static_cast<uint8_t>(expected), offset, [&] {
            return where.Text() + " is " + RecordName(kind) + ", expected " +
                   RecordName(static_cast<uint8_t>(expected));
        });
    }

    void ExpectText(const Where& where, std::string_view expected) {
        // Taken before the read, so that a mismatch is reported at the start of the wrong text and
        // not behind it.
        size_t at = in_.Offset();
        std::string_view found = in_.Text("a name");
        Expect(found == expected, at,
               [&] { return where.Text() + " is " + Quote(found) + ", expected " + Quote(expected); });
    }

    void ExpectInt32(std::string_view what, int32_t expected) {
        size_t at = in_.Offset();
        int32_t found = in_.Int32(what);
        Expect(found == expected, at, [&] {
            return std::string(what) + " is " + std::to_string(found) + ", expected " + std::to_string(expected);
        });
    }

    // The id is not judged here, since the same four bytes may define an object or refer to one.
    Reference ReadId(std::string_view what) {
        size_t at = in_.Offset();
        return Reference{in_.Int32(what), at};
    }

    // Widened before the minus sign, because -INT32_MIN does not fit in 32 bits; here it gives
    // 2147483648.
    static size_t SlotIndex(int32_t id) { return static_cast<size_t>(id < 0 ? -static_cast<int64_t>(id) : id); }

    // Null for an id beyond the table and for a slot that this read has not defined, even if an
    // earlier read did.
    Slot* Find(int32_t id) {
        size_t index = SlotIndex(id);
        if (index >= slots_.size() || slots_[index].read != read_) return nullptr;
        return &slots_[index];
    }

    // Every record comes through here, most of them twice (an entry and its key): inlined, as a call cost more
    // than its checks.
    [[gnu::always_inline]] void Define(Reference id, size_t recordOffset, ObjectKind kind, ValueKind valueKind,
                                       size_t index) {
        auto name = [&] { return "id " + std::to_string(id.id); };
        bool entry = kind == ObjectKind::Entry;
        // Entries need ids below zero and the other records ids above it, so 0 is refused for both
        // and slot 0 stays free.
        Expect(entry ? id.id < 0 : id.id > 0, id.offset,
               [&] { return name() + (entry ? " of an entry is not negative" : " is not a positive object id"); });
        size_t slot = SlotIndex(id.id);
        // Has to come before Grow: an id of 2000000000 in a small file would otherwise ask for a
        // table of that many slots.
        Expect(slot <= maxSlot_, id.offset, [&] { return name() + " is too large for a file of this size"; });
        if (slot >= slots_.size()) Grow(slot);
        // A slot with an older read number is free and is overwritten below. Since -7 and 7 share
        // slot 7, an entry and an object cannot both use that number.
        Expect(slots_[slot].read != read_, id.offset, [&] {
            return name() + " is defined twice (first at byte " + std::to_string(slots_[slot].offset) + ")";
        });
        slots_[slot] = Slot{kind, valueKind, false, static_cast<uint32_t>(index), read_, recordOffset};
        if (NeedsReference(kind)) ++unreferenced_;
    }

    // The table grows by doubling, never past the largest id the file can hold, so that a run of new ids
    // costs one clear of the table's new part rather than one resize each.
    void Grow(size_t slot) {
        // With 128 slots, slot 130 and maxSlot_ 1000 this gives max(131, min(1001, 256)) = 256.
        // Define has checked that slot is at most maxSlot_, so slot + 1 stays within the limit
        // too.
        size_t size = std::max(slot + 1, std::min(maxSlot_ + 1, 2 * slots_.size()));
        slots_.resize(size);
    }

    // Follows a reference to the object it must name and marks that object. It may be asked only
    // for kinds that NeedsReference accepts, or the count would fall without having risen. unique
    // is set where the target may have just one owner.
    Slot& Resolve(Reference ref, ObjectKind kind, ValueKind valueKind, const Where& where, bool unique) {
        auto target = [&] { return where.Text() + " refers to id " + std::to_string(ref.id); };
        Slot* slot = Find(ref.id);
        Expect(slot != nullptr, ref.offset, [&] { return target() + ", which no record defines"; });
        // Comparers are defined with the kind Float whatever dictionary uses them, so their value
        // kind is left out of the comparison.
        bool matches = slot->kind == kind && (kind == ObjectKind::Comparer || slot->valueKind == valueKind);
        Expect(matches, ref.offset, [&] {
            return target() + ", which is " + Describe(*slot) + ", not " + Describe(Slot{kind, valueKind});
        });
        Expect(!(unique && slot->referenced), ref.offset,
               [&] { return target() + ", which another member already refers to"; });
        // Only the first reference lowers the count: a comparer shared by several dictionaries was
        // counted once.
        if (!slot->referenced) --unreferenced_;
        slot->referenced = true;
        return *slot;
    }

    // Reads a member list with its types: `shape`, or from `required` members on a prefix of it.
    size_t ReadMembers(std::string_view owner, std::span<const MemberShape> shape, size_t required,
                       std::span<const std::string> known = {}) {
        size_t at = in_.Offset();
        int32_t count = in_.Int32("a member count");
        // Compared as signed numbers, so that a negative count fails here, before the cast to
        // size_t.
        bool fits = count >= static_cast<int32_t>(required) && count <= static_cast<int32_t>(shape.size());
        Expect(fits, at, [&] {
            std::string wanted = std::to_string(required);
            if (required != shape.size()) wanted += " or " + std::to_string(shape.size());
            return std::string(owner) + " has " + std::to_string(count) + " members, expected " + wanted;
        });
        auto members = shape.first(static_cast<size_t>(count));
        // A file laid out as expected passes in one comparison. On a mismatch nothing has been
        // consumed, so the loops below start at the same byte and can name the member that
        // differs. known is indexed by member count, so it needs an element for shape.size() as
        // well.
        if (!known.empty() && in_.SkipIfNext(known[members.size()])) return members.size();
        // The stream holds the names together, then the type bytes, then the extra type
        // information, hence three passes over the same members.
        for (const MemberShape& member : members) ExpectText(Where{owner, {}, "a member name of "}, member.name);
        for (const MemberShape& member : members) {
            at = in_.Offset();
            uint8_t type = in_.Byte("a member type");
            Expect(type == static_cast<uint8_t>(member.type), at, [&] {
                return Where{owner, member.name}.Text() + " is of type " + BinaryTypeName(type) + ", expected " +
                       BinaryTypeName(static_cast<uint8_t>(member.type));
            });
        }
        for (const MemberShape& member : members) ReadTypeInfo(Where{owner, member.name}, member);
        return members.size();
    }

    void ReadTypeInfo(const Where& where, const MemberShape& member) {
        if (member.type == BinaryType::Primitive) {
            size_t at = in_.Offset();
            uint8_t primitive = in_.Byte("a primitive type");
            Expect(primitive == static_cast<uint8_t>(member.primitive), at, [&] {
                return where.Text() + " is " + PrimitiveName(primitive) + ", expected " +
                       PrimitiveName(static_cast<uint8_t>(member.primitive));
            });
        } else if (member.type == BinaryType::SystemClass) {
            ExpectText(Where{where.owner, where.member, "the class of "}, member.className);
        }
    }

    // Keeps the id for Link, as the record it names may not have been read yet. The offset is that
    // of the whole reference record, not of the id inside it.
    Reference ReadReference(const Where& where) {
        size_t at = in_.Offset();
        uint8_t kind = in_.Byte("a reference");
        Expect(kind != static_cast<uint8_t>(RecordKind::ObjectNull), at, [&] { return where.Text() + " is null"; });
        ExpectRecord(at, kind, RecordKind::MemberReference, where);
        return Reference{in_.Int32("a reference"), at};
    }

    // The header defines no object. Its root id is kept for ReadRoot, which holds the third record
    // to it.
    void ReadHeader() {
        uint8_t kind = in_.Byte("the stream header");
        ExpectRecord(0, kind, RecordKind::SerializedStreamHeader, Where{"the first record"});
        rootId_ = in_.Int32("the root id");
        ExpectInt32("the header id", kNoHeaderId);
        ExpectInt32("the major version", kMajorVersion);
        ExpectInt32("the minor version", kMinorVersion);
    }

    void ReadLibrary() {
        size_t at = in_.Offset();
        ExpectRecord(at, in_.Byte("the library record"), RecordKind::BinaryLibrary, Where{"the second record"});
        Reference id = ReadId("the library id");
        Define(id, at, ObjectKind::Library, ValueKind::Float, 0);
        // The root record cites this id after its member list.
        libraryId_ = id.id;
        ExpectText(Where{"the library name"}, kLibraryName);
    }

    void ReadRoot() {
        size_t at = in_.Offset();
        ExpectRecord(at, in_.Byte("the root record"), RecordKind::ClassWithMembersAndTypes, Where{"the third record"});
        Reference id = ReadId("the root id");
        Expect(id.id == rootId_, id.offset, [&] {
            return "the root record has id " + std::to_string(id.id) + " but the header names " +
                   std::to_string(rootId_);
        });
        Define(id, at, ObjectKind::Root, ValueKind::Float, 0);
        ExpectText(Where{"the root class"}, kRootClass);
        // Built on the first read and reused by later ones. kRootBytes is made from kRootShape, so
        // the shape has to come first.
        static const std::array<MemberShape, kKindCount> kRootShape = RootMembers();
        static const auto kRootBytes = MemberBytesByCount(kRootShape);
        ReadMembers(kRootClass, kRootShape, kRootShape.size(), kRootBytes);
        ExpectInt32("the root's library id", libraryId_);
        // Link turns the same i into a ValueKind, so kKinds must list the kinds in the order of
        // the enum.
        for (size_t i = 0; i < kKindCount; ++i) rootMembers_[i] = ReadReference(Where{kRootClass, kKinds[i].member});
    }

    // False means that the end record was read; a file cut off before it throws instead. Each
    // round consumes at least the kind byte, so Run's loop comes to an end.
    bool ReadTopLevel() {
        size_t at = in_.Offset();
        uint8_t kind = in_.Byte("the next record (the end record is missing)");
        switch (static_cast<RecordKind>(kind)) {
            case RecordKind::SystemClassWithMembersAndTypes:
                ReadClass(at);
                return true;
            case RecordKind::BinaryArray:
                ReadArray(at);
                return true;
            case RecordKind::MessageEnd:
                return false;
            default:
                break;
        }
        Fail(at, RecordName(kind) + " is not expected here");
    }

    void ReadClass(size_t at) {
        Reference id = ReadId("an object id");
        size_t nameAt = in_.Offset();
        std::string_view name = in_.Text("a class name");
        if (name == kComparerClass) {
            Define(id, at, ObjectKind::Comparer, ValueKind::Float, 0);
            // A comparer has no members, but its member count is still in the stream and must be
            // read as 0.
            ReadMembers("the comparer", {}, 0);
            return;
        }
        std::optional<ValueKind> kind = FindKind(name, &KindNames::dictionary);
        Expect(kind.has_value(), nameAt, [&] { return "unexpected class " + Quote(name); });
        ReadDictionary(*kind, id, at);
    }

    void ReadDictionary(ValueKind kind, Reference id, size_t at) {
        // The record joins dictionaries_ at the end of this method, so the present size is its
        // index to be. Nothing called in between may add to that list.
        Define(id, at, ObjectKind::Dictionary, kind, dictionaries_.size());
        std::string_view owner = NamesOf(kind).member;
        auto shape = DictionaryMembers(kind);
        static const auto kBytes = [] {
            std::array<decltype(MemberBytesByCount(DictionaryMembers(ValueKind{}))), kKindCount> bytes;
            for (size_t i = 0; i < kKindCount; ++i) {
                bytes[i] = MemberBytesByCount(DictionaryMembers(static_cast<ValueKind>(i)));
            }
            return bytes;
        }();
        // One less than the full size is enough, because the last member, KeyValuePairs, may be
        // missing.
        size_t count = ReadMembers(owner, shape, shape.size() - 1, kBytes[static_cast<size_t>(kind)]);
        DictionaryRecord record;
        record.kind = kind;
        record.version = in_.Int32("Version");
        record.comparer = ReadReference(Where{owner, "Comparer"});
        record.hashSizeOffset = in_.Offset();
        record.hashSize = in_.Int32("HashSize");
        if (count == shape.size()) record.pairs = ReadReference(Where{owner, "KeyValuePairs"});
        dictionaries_.push_back(record);
    }

    void ReadArray(size_t at) {
        Reference id = ReadId("the array id");
        size_t shapeAt = in_.Offset();
        Expect(in_.Byte("the array shape") == kSingleArray, shapeAt,
               [] { return "the array is not a plain one-dimensional array"; });
        ExpectInt32("the array rank", 1);
        size_t lengthAt = in_.Offset();
        int32_t length = in_.Int32("the array length");
        // Comes before the size check, where the cast would report a negative length as too many
        // entries.
        Expect(length >= 0, lengthAt, [&] { return "the array length " + std::to_string(length) + " is negative"; });
        // With 150 bytes left at most 10 entries are believed, so a false length cannot ask for
        // room out of proportion to the file.
        Expect(static_cast<size_t>(length) <= in_.Remaining() / kMinEntryBytes, lengthAt, [&] {
            return "the array claims " + std::to_string(length) + " entries but only " +
                   std::to_string(in_.Remaining()) + " bytes are left";
        });
        size_t typeAt = in_.Offset();
        uint8_t type = in_.Byte("the array's element type");
        Expect(type == static_cast<uint8_t>(BinaryType::SystemClass), typeAt,
               [&] { return "the array's elements are of type " + BinaryTypeName(type) + ", expected SystemClass"; });
        size_t nameAt = in_.Offset();
        std::string_view name = in_.Text("the array's element class");
        std::optional<ValueKind> kind = FindKind(name, &KindNames::pair);
        Expect(kind.has_value(), nameAt, [&] { return "unexpected array element class " + Quote(name); });
        // Each entry takes an id and most bring a string with another: the table sized for them all at once.
        size_t wanted = std::min(maxSlot_ + 1, SlotIndex(id.id) + 2 * static_cast<size_t>(length) + 2);
        // An array with id 10 and 50 entries asks for 10 + 100 + 2 = 112 slots. This is only a
        // guess at the ids to come; Define still checks each and grows the table when needed.
        if (wanted > slots_.size()) slots_.resize(wanted);
        WithKind(*kind, [&](auto type) {
            using V = typename decltype(type)::type;
            auto& arrays = std::get<FewOf<Dictionary<V>>>(arrays_);
            // Taken before the new dictionary is added, so the index names that one. ReadEntries
            // then fills it in place, and no other array is added until it returns.
            Define(id, at, ObjectKind::Array, *kind, arrays.size());
            ReadEntries(arrays.emplace_back(), length);
        });
    }

    template <class V>
    void ReadEntries(Dictionary<V>& into, int32_t length) {
        const KindNames& names = NamesOf(KindOf<V>());
        static const std::string kOwner = "an entry of " + std::string(names.member);
        // The first entry spells out the class and the later ones cite its id: if the first is -7,
        // each ClassWithId record after it must name -7.
        int32_t metadataId = 0;
        // Room for a save file's usual few dozen entries at once; a longer array grows as its entries arrive.
        into.Reserve(std::min<size_t>(static_cast<size_t>(length), kReservedEntries));
        for (int32_t i = 0; i < length; ++i) {
            size_t at = in_.Offset();
            uint8_t kind = in_.Byte("an array entry");
            Reference id;
            if (i == 0) {
                ExpectRecord(at, kind, RecordKind::SystemClassWithMembersAndTypes, Where{kOwner});
                id = ReadId("an entry id");
                ExpectText(Where{"the entry class"}, names.pair);
                auto shape = EntryMembers(KindOf<V>());
                // One static for each V. The shape depends on V alone, so the bytes made in the
                // first call fit the later ones.
                static const auto kBytes = MemberBytesByCount(shape);
                ReadMembers(kOwner, shape, shape.size(), kBytes);
                metadataId = id.id;
            } else {
                ExpectRecord(at, kind, RecordKind::ClassWithId, Where{kOwner});
                id = ReadId("an entry id");
                ExpectInt32("the class id of an entry after the first", metadataId);
            }
            // No code looks an entry up by index, so 0 will do; the id is entered so that a second
            // use of it is caught.
            Define(id, at, ObjectKind::Entry, KindOf<V>(), 0);
            // A repeated key shows only after its value has been read, so its place is kept for
            // the message.
            size_t keyAt = in_.Offset();
            std::string_view key = ReadString(Where{kOwner, "key"});
            V value = ReadValue<V>();
            Expect(into.TryAdd(key, std::move(value)), keyAt,
                   [&] { return "the key " + Quote(key) + " appears twice in " + std::string(names.member); });
        }
    }

    template <class V>
    V ReadValue() {
        if constexpr (std::is_same_v<V, float>) {
            return in_.Single("a float value");
        } else if constexpr (std::is_same_v<V, int64_t>) {
            return in_.Int64("a long value");
        } else if constexpr (std::is_same_v<V, int32_t>) {
            return in_.Int32("an int value");
        } else if constexpr (std::is_same_v<V, bool>) {
            size_t at = in_.Offset();
            uint8_t byte = in_.Byte("a bool value");
            Expect(byte <= 1, at, [&] { return "a bool value is " + std::to_string(byte) + ", neither 0 nor 1"; });
            return byte == 1;
        } else {
            // Copied, as the view points into the input bytes, which the result may outlive. A
            // null value has already failed in ReadString.
            return std::string(ReadString(Where{"an entry of StringValues", "value"}));
        }
    }

    // A string is written whole where it is first used; later uses refer back to it.
    std::string_view ReadString(const Where& where) {
        size_t at = in_.Offset();
        uint8_t kind = in_.Byte("a string");
        if (kind == static_cast<uint8_t>(RecordKind::BinaryObjectString)) {
            Reference id = ReadId("a string id");
            std::string_view text = in_.Utf8Text("a string");
            // The size before the push is the index of this text, by which later references find
            // it.
            Define(id, at, ObjectKind::String, ValueKind::String, strings_.size());
            strings_.push_back(text);
            return text;
        }
        Expect(kind != static_cast<uint8_t>(RecordKind::ObjectNull), at, [&] { return where.Text() + " is null"; });
        ExpectRecord(at, kind, RecordKind::MemberReference, where);
        Reference ref = ReadId("a string reference");
        // Looked up at once, because the text is needed now as a key or a value. Resolve would not
        // do: strings are not counted in unreferenced_, and one may be used many times.
        Slot* slot = Find(ref.id);
        auto target = [&] { return where.Text() + " refers to id " + std::to_string(ref.id); };
        Expect(slot != nullptr, ref.offset, [&] { return target() + ", which no earlier record defines"; });
        Expect(slot->kind == ObjectKind::String, ref.offset,
               [&] { return target() + ", which is " + Describe(*slot) + ", not a string"; });
        return strings_[slot->index];
    }

    // Joins the objects after the last record. The id table no longer changes size, so the slots
    // returned by Resolve stay where they are.
    SaveData Link() {
        SaveData data;
        for (size_t i = 0; i < kKindCount; ++i) {
            auto kind = static_cast<ValueKind>(i);
            std::string_view member = NamesOf(kind).member;
            Slot& slot = Resolve(rootMembers_[i], ObjectKind::Dictionary, kind, Where{kRootClass, member}, true);
            const DictionaryRecord& record = dictionaries_[slot.index];
            // Not unique, as several dictionaries may share one comparer.
            Resolve(record.comparer, ObjectKind::Comparer, kind, Where{member, "Comparer"}, false);
            WithKind(kind, [&](auto type) {
                using V = typename decltype(type)::type;
                Dictionary<V>& target = data.Values<V>();
                if (record.pairs) {
                    Slot& array = Resolve(*record.pairs, ObjectKind::Array, kind, Where{member, "KeyValuePairs"}, true);
                    // Moved rather than copied, which is why an array may have one owner only: a
                    // second would get what the move left behind.
                    target = std::move(std::get<FewOf<Dictionary<V>>>(arrays_)[array.index]);
                }
                CheckHashSize(record, member, target.Count());
                // Has to follow the assignment above, which replaces the whole dictionary,
                // counters included.
                target.RestoreCounters(record.version, record.hashSize);
            });
        }
        // Only a bad file leaves one unreferenced: then the first by id is named.
        for (size_t id = 0; unreferenced_ != 0 && id < slots_.size(); ++id) {
            const Slot& slot = slots_[id];
            // Slots left from earlier reads are passed over, as they say nothing about this file.
            bool needsReference = slot.read == read_ && NeedsReference(slot.kind);
            Expect(!needsReference || slot.referenced, slot.offset,
                   [&] { return Describe(slot) + " with id " + std::to_string(id) + " is never referred to"; });
        }
        return data;
    }

    // Holds HashSize and KeyValuePairs to each other. Three entries need a HashSize of 3 or more,
    // an empty array still needs one above 0, and without the array it must be exactly 0.
    static void CheckHashSize(const DictionaryRecord& record, std::string_view member, size_t count) {
        auto hashSize = [&] { return std::string(member) + ".HashSize " + std::to_string(record.hashSize); };
        size_t at = record.hashSizeOffset;
        Expect(record.hashSize >= 0, at, [&] { return hashSize() + " is negative"; });
        if (record.pairs) {
            Expect(record.hashSize != 0, at, [&] { return hashSize() + " leaves no room for its KeyValuePairs"; });
            Expect(count <= static_cast<size_t>(record.hashSize), at,
                   [&] { return hashSize() + " is less than its " + std::to_string(count) + " entries"; });
        } else {
            Expect(record.hashSize == 0, at,
                   [&] { return hashSize() + " needs a KeyValuePairs member, which is missing"; });
        }
    }

    ByteReader in_;
    const size_t maxSlot_;  // the largest id a file of this size can hold
    // This read's number, from 1 up; a slot counts only when it carries the same one.
    const uint32_t read_;
    size_t unreferenced_ = 0;  // defined objects that nothing has referred to yet
    int32_t rootId_ = 0;
    int32_t libraryId_ = 0;
    std::vector<Slot>& slots_;  // by the id's absolute value
    // Views into the input, in the order the strings were defined; the input must stay in place
    // until Run returns.
    std::vector<std::string_view>& strings_;
    std::vector<DictionaryRecord>& dictionaries_;
    // One list per value type: a slot's valueKind picks the list and its index the element.
    std::tuple<FewOf<Dictionary<float>>, FewOf<Dictionary<int64_t>>, FewOf<Dictionary<std::string>>,
               FewOf<Dictionary<bool>>, FewOf<Dictionary<int32_t>>>
        arrays_;  // the entries read from each array, by the array's index
    std::array<Reference, kKindCount> rootMembers_;
};

}  // namespace

std::string DecodeError::ToString() const { return "at byte " + std::to_string(offset) + ": " + message; }

DecodeResult Decode(std::span<const uint8_t> bytes) {
    // Each thread has its own tables, so that threads can decode at the same time without a lock.
    thread_local Scratch scratch;
    DecodeResult result;
    try {
        // Assigned only once Run has returned, so a failed read leaves no half-read data in the
        // result.
        result.data = Decoder(bytes, scratch).Run();
    } catch (const ReadFailure& failure) {
        result.error = DecodeError{failure.message, failure.offset};
    } catch (const std::bad_alloc&) {
        // Running out of memory has no place in the file, hence the offset 0.
        result.error = DecodeError{"out of memory", 0};
    }
    // Reached after a failure too. The Decoder is gone by now, so nothing refers to the tables
    // while they are freed or blanked.
    scratch.Trim();
    return result;
}

}  // namespace nrbf
