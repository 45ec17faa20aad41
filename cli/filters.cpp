/*
 * Each filter appends its result for one piece to the caller's output. The aligners carry an
 * undecided tail over to the next call and release it with the last piece, so that encryption and
 * decryption can treat each piece on its own.
 */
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
    // With unit 5, 3 characters held and 4 arriving, whole is 5: the held 3 and 2 new ones go out,
    // and 2 stay.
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

void GroupAligner::append(std::string& piece, ChunkPlace place, std::string& out) {
    if (held_.empty() && out.empty()) {  // the common case: no copy of the piece
        const std::size_t decided = place.last ? piece.size() : lastDecidedGroupStart(piece);
        // The tail must be saved before the resize cuts it off.
        held_.assign(piece, decided);
        piece.resize(decided);
        out.swap(piece);
        return;
    }
    held_.append(piece);
    const std::size_t decided = place.last ? held_.size() : lastDecidedGroupStart(held_);
    out.append(held_, 0, decided);
    held_.erase(0, decided);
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
    // A decoder per call leaves only the lookup and the atomic counts shared between threads.
    // Output growth counts the groups, since out may already hold text.
    GroupDecoder decoder(lookup_);
    const std::size_t before = out.size();
    decoder.append(piece, out);
    groups_ += out.size() - before;
    unmatched_ += decoder.unmatchedGroups();
}

}  // namespace homophon::cli
