#include "filters.h"

#include <stdexcept>

namespace homophon::cli {

void CleanFilter::append(std::string& piece, ChunkPlace /*place*/, std::string& out) {
    appendCleaned(piece, options_, out);
}

void GroupFilter::append(std::string& piece, ChunkPlace /*place*/, std::string& out) {
    blocks_.append(piece, out);
}

void UnitAligner::append(std::string& piece, ChunkPlace place, std::string& out) {
    if (held_.empty() && piece.size() % unit_ == 0 && out.empty()) {
        out.swap(piece);  // already whole units
        return;
    }
    const std::size_t whole =
        place.last ? held_.size() + piece.size() : (held_.size() + piece.size()) / unit_ * unit_;
    if (whole < held_.size()) {
        held_.append(piece);
        return;
    }
    // Less than a unit is held, so the whole units reach into the new piece.
    const std::size_t fromPiece = whole - held_.size();
    out.append(held_);
    out.append(piece, 0, fromPiece);
    held_.assign(piece, fromPiece);
}

void EncryptFilter::append(std::string& piece, ChunkPlace place, std::string& out) {
    if (place.start % kSymbolsPerSegment != 0) {
        throw std::logic_error("encryption piece starts inside a segment");
    }
    appendSegmentedCiphertext(piece, place.start / kSymbolsPerSegment, codes_, seed_, out);
}

void OneToOneFilter::append(std::string& piece, ChunkPlace /*place*/, std::string& out) {
    appendOneToOneCiphertext(piece, codes_, out);
}

void DecryptFilter::append(std::string& piece, ChunkPlace /*place*/, std::string& out) {
    const std::size_t before = out.size();
    decoder_.append(piece, out);
    groups_ += out.size() - before;
}

}  // namespace homophon::cli
