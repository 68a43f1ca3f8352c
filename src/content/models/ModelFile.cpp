/*
 * Turns a whole toy catalogue into one block of bytes and back. The layout is an 8-byte tag, a
 * 4-byte version, the payload (toys by mode, knives, tables) and an 8-byte checksum of the payload
 * alone. The bytes carry no field names, so each Write function and its Read twin must handle the
 * same fields in the same order. Decoding checks tag, version and checksum before it parses, and
 * replaces the caller's catalogue only after everything has passed.
 */
#include "content/models/ModelFile.h"

#include <bit>
#include <cstring>

#include "content/models/ByteReader.h"
#include "content/models/ByteWriter.h"
#include "content/models/ToyCatalogue.h"

namespace bw {
namespace {

// Vertex arrays are copied as they lie in memory, which is the file's little-endian layout.
static_assert(std::endian::native == std::endian::little);
// Padding or a wider component type would change the bytes of every vertex array, so the build
// stops instead.
static_assert(sizeof(glm::vec3) == 12 && sizeof(glm::vec2) == 8 && sizeof(glm::vec4) == 16);

constexpr char kTag[8] = {'B', 'W', 'M', 'O', 'D', 'E', 'L', 'S'};
constexpr size_t kHeaderBytes = sizeof(kTag) + 4;
constexpr size_t kChecksumBytes = 8;

// FNV-1a over 8-byte words (then the last bytes): enough to tell a damaged file from a good one, and
// quick on tens of megabytes.
uint64_t Checksum(const uint8_t* data, size_t size) {
    constexpr uint64_t kPrime = 1099511628211ull;
    uint64_t hash = 14695981039346656037ull;
    size_t i = 0;
    // A payload of 20 bytes takes two whole words and then four single-byte steps.
    for (; i + 8 <= size; i += 8) {
        uint64_t word;
        // Copied rather than read through a cast pointer: the payload starts 12 bytes into the
        // buffer, so its words need not be aligned.
        std::memcpy(&word, data + i, 8);
        hash = (hash ^ word) * kPrime;
    }
    for (; i < size; ++i) hash = (hash ^ data[i]) * kPrime;
    return hash;
}

template <typename T, typename Fn>
void WriteList(ByteWriter& w, const std::vector<T>& items, Fn write) {
    w.U32(static_cast<uint32_t>(items.size()));
    for (const auto& item : items) write(w, item);
}

template <typename T, typename Fn>
std::vector<T> ReadList(ByteReader& r, size_t itemBytes, Fn read) {
    // itemBytes is the least one encoded item can take. Count uses it to refuse an impossible
    // count before the vector is allocated: with 80 bytes left and 8 per item, 11 items fail and
    // the list comes back empty.
    std::vector<T> items(r.Count(itemBytes));
    for (auto& item : items) item = read(r);
    return items;
}

void WriteMesh(ByteWriter& w, const MeshPtr& mesh) {
    // A lone 0 byte stands for an absent mesh, so a null pointer survives the round trip.
    w.U8(mesh ? 1 : 0);
    if (!mesh) return;
    w.String(mesh->name);
    w.Array(mesh->positions);
    w.Array(mesh->normals);
    w.Array(mesh->uvs);
    w.Array(mesh->colors);
    WriteList(w, mesh->subMeshes, [](ByteWriter& o, const std::vector<uint32_t>& sub) { o.Array(sub); });
}

// Refuses indices past the vertices, so a damaged file cannot make a renderer read out of bounds.
bool IndicesInRange(const Mesh& mesh) {
    for (const auto& sub : mesh.subMeshes) {
        // Three indices make a triangle, so one or two left over also mark the mesh as bad. An
        // empty submesh passes.
        if (sub.size() % 3 != 0) return false;
        for (uint32_t index : sub)
            if (index >= mesh.positions.size()) return false;
    }
    return true;
}

MeshPtr ReadMesh(ByteReader& r) {
    // A reader that has already failed yields 0 too, so the mesh is then null and nothing more is
    // read for it.
    if (r.U8() == 0) return nullptr;
    auto mesh = std::make_shared<Mesh>();
    mesh->name = r.String();
    mesh->positions = r.Array<glm::vec3>();
    mesh->normals = r.Array<glm::vec3>();
    mesh->uvs = r.Array<glm::vec2>();
    mesh->colors = r.Array<glm::vec4>();
    // The 4 is the size of a submesh's own count, all that an empty one takes.
    mesh->subMeshes = ReadList<std::vector<uint32_t>>(r, 4, [](ByteReader& i) { return i.Array<uint32_t>(); });
    // The mesh's bytes are already consumed here, so the reader stays in step for what follows;
    // HasAllMeshes later refuses the file if this mesh was a required one.
    if (!IndicesInRange(*mesh)) return nullptr;
    return mesh;
}

void WriteStrings(ByteWriter& w, const std::vector<std::string>& names) {
    WriteList(w, names, [](ByteWriter& o, const std::string& s) { o.String(s); });
}

std::vector<std::string> ReadStrings(ByteReader& r) {
    return ReadList<std::string>(r, 4, [](ByteReader& i) { return i.String(); });
}

void WriteCamera(ByteWriter& w, const ToyCameraSetup& c) {
    for (float f : {c.Distance, c.Starting_Y, c.Platform_Y, c.Max_Z_Sideways_Vertical, c.Max_Y_Height_Horizontal,
                    c.Vertical_Cut_Trigger_Height, c.DoubleSize})
        w.F32(f);
    for (bool b : {c.IsVerticalCutAllowed, c.IsHorizontalCutAllowed, c.IsSoftBody}) w.U8(b ? 1 : 0);
}

ToyCameraSetup ReadCamera(ByteReader& r) {
    ToyCameraSetup c;
    // Pointers let the loop fill the fields in WriteCamera's order. Swapping two of the same type
    // would still decode without an error, but with the values in the wrong fields.
    for (float* f : {&c.Distance, &c.Starting_Y, &c.Platform_Y, &c.Max_Z_Sideways_Vertical, &c.Max_Y_Height_Horizontal,
                     &c.Vertical_Cut_Trigger_Height, &c.DoubleSize})
        *f = r.F32();
    for (bool* b : {&c.IsVerticalCutAllowed, &c.IsHorizontalCutAllowed, &c.IsSoftBody}) *b = r.U8() != 0;
    return c;
}

void WriteToy(ByteWriter& w, const ToyModel& toy) {
    w.String(toy.id);
    w.String(toy.displayName);
    w.U32(static_cast<uint32_t>(toy.mode));
    // A negative number survives the casts: -1 is stored as 0xFFFFFFFF and ReadToy turns it back
    // into -1.
    w.U32(static_cast<uint32_t>(toy.index));
    WriteStrings(w, toy.slotNames);
    for (const auto& mesh : {toy.mesh, toy.lowMesh, toy.largeMesh, toy.soapCellMesh, toy.soapCellMeshLarge})
        WriteMesh(w, mesh);
    WriteList(w, toy.stars, [](ByteWriter& o, const StarPoint& s) {
        o.Vec3(s.position);
        o.Vec3(s.normal);
    });
    WriteCamera(w, toy.camera);
    for (int d : {toy.soap.xSlices, toy.soap.ySlices, toy.soap.zSlices}) w.U32(static_cast<uint32_t>(d));
}

ToyModel ReadToy(ByteReader& r) {
    ToyModel toy;
    toy.id = r.String();
    toy.displayName = r.String();
    toy.mode = static_cast<GameModes>(r.U32());
    toy.index = static_cast<int>(r.U32());
    toy.slotNames = ReadStrings(r);
    for (MeshPtr* mesh : {&toy.mesh, &toy.lowMesh, &toy.largeMesh, &toy.soapCellMesh, &toy.soapCellMeshLarge})
        *mesh = ReadMesh(r);
    // A star takes exactly 24 bytes: two vectors of three 4-byte floats.
    toy.stars = ReadList<StarPoint>(r, 24, [](ByteReader& i) {
        glm::vec3 position = i.Vec3();
        return StarPoint{position, i.Vec3()};
    });
    toy.camera = ReadCamera(r);
    for (int* d : {&toy.soap.xSlices, &toy.soap.ySlices, &toy.soap.zSlices}) *d = static_cast<int>(r.U32());
    return toy;
}

void WriteKnife(ByteWriter& w, const KnifeModel& knife) {
    w.String(knife.id);
    w.String(knife.displayName);
    WriteStrings(w, knife.slotNames);
    WriteMesh(w, knife.mesh);
    WriteMesh(w, knife.lowMesh);
    w.Vec3(knife.edgeStart);
    w.Vec3(knife.edgeEnd);
}

KnifeModel ReadKnife(ByteReader& r) {
    KnifeModel knife;
    knife.id = r.String();
    knife.displayName = r.String();
    knife.slotNames = ReadStrings(r);
    knife.mesh = ReadMesh(r);
    knife.lowMesh = ReadMesh(r);
    knife.edgeStart = r.Vec3();
    knife.edgeEnd = r.Vec3();
    return knife;
}

void WriteTable(ByteWriter& w, const TableModel& table) {
    w.String(table.id);
    w.String(table.displayName);
    WriteMesh(w, table.mesh);
}

TableModel ReadTable(ByteReader& r) {
    TableModel table;
    table.id = r.String();
    table.displayName = r.String();
    table.mesh = ReadMesh(r);
    return table;
}

// Every toy, knife and table must come with its meshes; a file that lost one is not used.
bool HasAllMeshes(const ToyCatalogue::ToySets& toys, const std::vector<KnifeModel>& knives,
                  const std::vector<TableModel>& tables) {
    // Only the main and low meshes are required of a toy; the large and soap cell meshes may be
    // null.
    for (const auto& set : toys)
        for (const auto& toy : set)
            if (!toy.mesh || !toy.lowMesh) return false;
    for (const auto& knife : knives)
        if (!knife.mesh || !knife.lowMesh) return false;
    for (const auto& table : tables)
        if (!table.mesh) return false;
    return true;
}

}  // namespace

std::vector<uint8_t> EncodeCatalogue(const ToyCatalogue& catalogue) {
    ByteWriter w;
    w.Raw(kTag, sizeof(kTag));
    w.U32(kModelFileVersion);
    // The sets carry no label: their position is the mode, and DecodeCatalogue fills its sets in
    // the same sequence. Adding or reordering modes therefore changes the layout.
    for (int mode = 0; mode < kGameModeCount; ++mode)
        WriteList(w, catalogue.Toys(static_cast<GameModes>(mode)), WriteToy);
    WriteList(w, catalogue.Knives(), WriteKnife);
    WriteList(w, catalogue.Tables(), WriteTable);
    // The checksum is computed before U64 appends it, so it covers everything after the header but
    // not itself.
    w.U64(Checksum(w.Bytes().data() + kHeaderBytes, w.Bytes().size() - kHeaderBytes));
    return w.Take();
}

// Returns an empty string on success and otherwise the reason for refusing the bytes.
std::string DecodeCatalogue(const std::vector<uint8_t>& bytes, ToyCatalogue& catalogue) {
    // The size test has to come first: it keeps the tag comparison inside the buffer and stops the
    // payloadSize subtraction below from wrapping. The smallest size let through is 20 bytes,
    // which leaves an empty payload.
    if (bytes.size() < kHeaderBytes + kChecksumBytes || std::memcmp(bytes.data(), kTag, sizeof(kTag)) != 0)
        return "not a model file";
    ByteReader header(bytes.data() + sizeof(kTag), 4);
    uint32_t version = header.U32();
    // Tested before the checksum, so a file of another version is reported as that and not as
    // damaged.
    if (version != kModelFileVersion)
        return "version " + std::to_string(version) + ", expected " + std::to_string(kModelFileVersion);
    const size_t payloadSize = bytes.size() - kHeaderBytes - kChecksumBytes;
    ByteReader tail(bytes.data() + bytes.size() - kChecksumBytes, kChecksumBytes);
    if (tail.U64() != Checksum(bytes.data() + kHeaderBytes, payloadSize)) return "checksum mismatch (damaged file)";

    ByteReader r(bytes.data() + kHeaderBytes, payloadSize);
    ToyCatalogue::ToySets toys;
    // Toys, knives and tables all begin with two strings, whose length counts alone take 8 bytes.
    for (auto& set : toys) set = ReadList<ToyModel>(r, 8, ReadToy);
    auto knives = ReadList<KnifeModel>(r, 8, ReadKnife);
    auto tables = ReadList<TableModel>(r, 8, ReadTable);
    // Bytes left over count as a mismatch just as running out does. This test precedes
    // HasAllMeshes because a failed read also leaves meshes null, and the message would then name
    // the wrong cause.
    if (r.Failed() || r.Remaining() != 0) return "layout does not match its version";
    if (!HasAllMeshes(toys, knives, tables)) return "a model has no mesh or a mesh has bad indices";
    catalogue = ToyCatalogue(std::move(toys), std::move(knives), std::move(tables));
    return {};
}

}  // namespace bw
