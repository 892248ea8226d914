#include <bit>
#include <cstdio>
#include <memory>

#include "colsolver/incl/Section.h"

namespace colsolver {
namespace {

// The file is a record count and that many records, each a head and a body, little-endian and without padding.
static_assert(std::endian::native == std::endian::little);

struct RecordHead {
    std::int16_t number;
    std::int16_t pointCount;
    std::int16_t barCount;
};

struct RecordBody {
    float x[kMaxOutlinePoints];
    float y[kMaxOutlinePoints];
    float barX[kMaxBars];
    float barY[kMaxBars];
    float barShare[kMaxBars];
};

static_assert(sizeof(RecordHead) + sizeof(RecordBody) == 1614);

constexpr int kMinOutlinePoints = 4;  // a closed triangle

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

template <class T>
bool Read(std::FILE* file, T& value) {
    return std::fread(&value, sizeof value, 1, file) == 1;
}

bool HasKey(const RecordHead& head, std::string_view key) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%4.4d", head.number);
    return key == digits;
}

std::optional<PolygonRecord> Unpack(const RecordHead& head, const RecordBody& body) {
    if (head.pointCount < kMinOutlinePoints || head.pointCount > kMaxOutlinePoints) return std::nullopt;
    if (head.barCount < 1 || head.barCount > kMaxBars) return std::nullopt;
    PolygonRecord record;
    for (int k = 0; k < head.pointCount; ++k) {
        const Point& corner = record.outline.Add({body.x[k], body.y[k]});
        if (!std::isfinite(corner.x + corner.y)) return std::nullopt;
    }
    // The outline is closed by its last point. Without it the kernel would close it itself and lose a corner.
    const Point first = record.outline[0];
    const Point last = record.outline[record.outline.size() - 1];
    if (first.x != last.x || first.y != last.y) return std::nullopt;
    for (int k = 0; k < head.barCount; ++k) {
        const Bar& bar = record.bars.Add({{body.barX[k], body.barY[k]}, body.barShare[k]});
        if (!std::isfinite(bar.position.x + bar.position.y + bar.share) || bar.share < 0) return std::nullopt;
    }
    return record;
}

}  // namespace

std::optional<PolygonRecord> ReadPolygonCatalog(std::string_view key) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(kPolygonCatalogName, "rb"));
    std::int16_t recordCount = 0;
    if (!file || !Read(file.get(), recordCount)) return std::nullopt;
    for (int r = 0; r < recordCount; ++r) {
        RecordHead head{};
        RecordBody body{};
        if (!Read(file.get(), head) || !Read(file.get(), body)) return std::nullopt;
        if (HasKey(head, key)) {
            // A file that does not close cleanly may not have been read as it stands.
            if (std::fclose(file.release()) != 0) return std::nullopt;
            return Unpack(head, body);
        }
    }
    return std::nullopt;
}

}  // namespace colsolver
