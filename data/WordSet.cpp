#include "data/WordSet.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <bit>
#include <cstring>

#include "engine/Text.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Corvane::Models::Data {
namespace {

bool IsAsciiBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

constexpr uint64_t kOnes = 0x0101010101010101ull;
constexpr uint64_t kHighs = 0x8080808080808080ull;

uint64_t Load64(const char* p) {
  uint64_t k;
  std::memcpy(&k, p, 8);
  return k;
}

uint64_t Load32(const char* p) {
  uint32_t k;
  std::memcpy(&k, p, 4);
  return k;
}

// Words are short: one of up to fifteen bytes (nearly all) is hashed from its two
// halves of eight, zero-extended, and its length, with one wide multiply and no
// loop, so it can also be hashed as its end is found (AssignPlain); a longer one
// eight bytes at a time, each folded in by a multiply and a shift.
[[gnu::always_inline]] inline uint64_t Mix(uint64_t h) {
  h ^= h >> 30;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 27;
  h *= 0x94D049BB133111EBull;
  return h ^ (h >> 31);
}

// The second half has at most seven bytes: the length takes its top byte. One full
// 64 by 64 bit multiply of the two halves, each offset by a constant, its high and
// low words folded together: every bit of both halves reaches both the low bits (the
// slot) and the high ones (the tag).
[[gnu::always_inline]] inline uint64_t ShortHash(uint64_t first, uint64_t second, size_t n) {
#if defined(__SIZEOF_INT128__)
  const unsigned __int128 product = static_cast<unsigned __int128>(first ^ 0x9E3779B97F4A7C15ull) *
                                    ((second ^ (static_cast<uint64_t>(n) << 56)) ^ 0xC2B2AE3D27D4EB4Full);
  return static_cast<uint64_t>(product) ^ static_cast<uint64_t>(product >> 64);
#else
  return Mix((first * 0x9E3779B97F4A7C15ull) ^ ((second ^ (static_cast<uint64_t>(n) << 56)) * 0xC2B2AE3D27D4EB4Full));
#endif
}

// The first t (< 8) bytes at p as the low bytes of a number, without reading past
// them: two overlapping loads, or three bytes.
[[gnu::always_inline]] inline uint64_t Tail(const char* p, size_t t) {
  if (t >= 4) return Load32(p) | (Load32(p + t - 4) << (8 * (t - 4)));
  if (t == 0) return 0;
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return uint64_t{u[0]} | (uint64_t{u[t >> 1]} << (8 * (t >> 1))) | (uint64_t{u[t - 1]} << (8 * (t - 1)));
}

[[gnu::always_inline]] inline uint64_t Hash(std::string_view word) {
  const char* p = word.data();
  size_t n = word.size();
  if (n < 16) return ShortHash(n >= 8 ? Load64(p) : Tail(p, n), n > 8 ? Tail(p + 8, n - 8) : 0, n);
  uint64_t h = 0x9E3779B97F4A7C15ull;
  auto fold = [&h](uint64_t k) {
    h = (h ^ k) * 0xBF58476D1CE4E5B9ull;
    h ^= h >> 31;
  };
  for (; n >= 8; p += 8, n -= 8) fold(Load64(p));
  fold(Tail(p, n));
  return Mix(h ^ word.size());
}

// The high bit of each zero byte of x: exact for the lowest such byte, the only one
// read (a borrow can mark bytes above it).
[[gnu::always_inline]] inline uint64_t ZeroBytes(uint64_t x) { return (x - kOnes) & ~x & kHighs; }

// The ASCII capitals of x lowered, its other bytes as they are (no carry crosses a
// byte: each sum stays below 0x100).
[[gnu::always_inline]] inline uint64_t LowerAscii(uint64_t x) {
  const uint64_t low7 = x & ~kHighs;
  const uint64_t fromA = low7 + kOnes * (0x80 - 'A');
  const uint64_t aboveZ = low7 + kOnes * (0x7F - 'Z');
  return x | (((fromA ^ aboveZ) & ~x & kHighs) >> 2);
}

#if defined(__SSE2__)
// Sixteen bytes kept, then sixteen cleared: read from 16 - n, the mask of a word's
// first n bytes.
constexpr std::array<char, 32> kBefore = [] {
  std::array<char, 32> mask{};
  for (size_t i = 0; i < 16; ++i) mask[i] = static_cast<char>(0xFF);
  return mask;
}();
#endif

// The hash of a word of fewer than sixteen bytes at p, the sixteen bytes from p
// readable: the same as Hash, from the bytes masked in place.
[[gnu::always_inline]] inline uint64_t ShortHashAt(const char* p, size_t length) {
#if defined(__SSE2__)
  const __m128i word = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)),
                                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(kBefore.data() + 16 - length)));
  return ShortHash(static_cast<uint64_t>(_mm_cvtsi128_si64(word)),
                   static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(word, word))), length);
#else
  auto keep = [](size_t n) { return n >= 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * n)) - 1; };
  return ShortHash(Load64(p) & keep(length), length > 8 ? Load64(p + 8) & keep(length - 8) : 0, length);
#endif
}

// A bit for each '\n' of the 64 bytes at p, the lowest for p[0].
[[gnu::always_inline]] inline uint64_t BreakBits(const char* p) {
#if defined(__SSE2__)
  const __m128i breaks = _mm_set1_epi8('\n');
  auto at = [&](int k) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k));
    return static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, breaks)))) << k;
  };
  return at(0) | at(16) | at(32) | at(48);
#else
  uint64_t bits = 0;
  for (int k = 0; k < 64; k += 8) {
    const uint64_t x = Load64(p + k) ^ (kOnes * '\n');
    // The high bit of each zero byte, exactly (no borrow crosses a byte), gathered
    // into the top byte by one multiply.
    const uint64_t zeros = ~(((x & ~kHighs) + ~kHighs) | x) & kHighs;
    bits |= (((zeros >> 7) * 0x0102040810204080ull) >> 56) << k;
  }
  return bits;
#endif
}

// The copy of a bare word list lower case, its lines counted: false, at the first
// block holding one, for a byte that is not ASCII or is a blank or another control
// byte, '\n' aside (such a list is read line by line). In blocks, so that a list of
// other words (all of a Russian one) is given up early.
bool CopyLowerPlain(std::string_view text, char* out, size_t& lines) {
  const char* in = text.data();
  const size_t size = text.size();
  lines = 1;
  // 128 steps of sixteen: a lane's count of '\n's stays below 256.
  constexpr size_t kBlock = 2048;
  for (size_t block = 0; block < size; block += kBlock) {
    const char* __restrict from = in + block;
    char* __restrict to = out + block;
    const size_t n = std::min(kBlock, size - block);
    size_t i = 0;
#if defined(__SSE2__)
    {
      const __m128i zero = _mm_setzero_si128();
      __m128i high = zero;
      __m128i bad = zero;
      __m128i breaks = zero;
      for (; i + 16 <= n; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        // A capital is a byte less than 26 above 'A'; it gains 0x20.
        const __m128i fromA = _mm_sub_epi8(x, _mm_set1_epi8('A'));
        const __m128i capital = _mm_cmpeq_epi8(_mm_min_epu8(fromA, _mm_set1_epi8(25)), fromA);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i),
                         _mm_add_epi8(x, _mm_and_si128(capital, _mm_set1_epi8(0x20))));
        const __m128i isBreak = _mm_cmpeq_epi8(x, _mm_set1_epi8('\n'));
        breaks = _mm_sub_epi8(breaks, isBreak);
        high = _mm_or_si128(high, x);
        const __m128i upToSpace = _mm_cmpeq_epi8(_mm_max_epu8(x, _mm_set1_epi8(0x20)), _mm_set1_epi8(0x20));
        bad = _mm_or_si128(bad, _mm_andnot_si128(isBreak, upToSpace));
      }
      const __m128i sums = _mm_sad_epu8(breaks, zero);
      lines += static_cast<size_t>(_mm_cvtsi128_si64(sums)) +
               static_cast<size_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums)));
      if (_mm_movemask_epi8(_mm_or_si128(high, bad)) != 0) return false;
    }
#endif
    // The rest byte by byte, in a loop the compiler turns into vector code.
    unsigned char high = 0;
    unsigned char blank = 0;
    for (; i < n; ++i) {
      const auto c = static_cast<unsigned char>(from[i]);
      const unsigned char isBreak = c == '\n';
      high |= c;
      lines += isBreak;
      blank |= static_cast<unsigned char>(c < 0x21) & static_cast<unsigned char>(isBreak ^ 1);
      to[i] = static_cast<char>(c + (static_cast<unsigned>(static_cast<unsigned char>(c - 'A') < 26) << 5));
    }
    if ((high & 0x80) != 0 || blank != 0) return false;
  }
  return true;
}

// A word read and waiting for its slot: Assign places each a few words later.
struct Read {
  uint32_t offset;
  uint32_t length;
  size_t slot;  // where the probe starts
  uint32_t tag;
};
constexpr size_t kAhead = 8;

}  // namespace

bool WordSet::Equals(uint32_t offset, std::string_view word) const {
  return offset + word.size() < used_ && words_[offset + word.size()] == '\n' &&
         std::memcmp(words_.get() + offset, word.data(), word.size()) == 0;
}

std::string_view WordSet::WordAt(uint32_t offset) const {
  const char* begin = words_.get() + offset;
  return std::string_view(begin, static_cast<const char*>(std::memchr(begin, '\n', used_ - offset)) - begin);
}

uint32_t WordSet::Tag(uint64_t hash) const {
  if (offsetBits_ >= 32) return 0;
  return static_cast<uint32_t>(hash >> (32 + offsetBits_)) << offsetBits_;
}

size_t WordSet::Find(std::string_view word) const {
  const uint64_t hash = Hash(word);
  return FindFrom(static_cast<size_t>(hash) & (index_.size() - 1), Tag(hash), word);
}

size_t WordSet::FindFrom(size_t slot, uint32_t tag, std::string_view word) const {
  const size_t mask = index_.size() - 1;
  const uint32_t tagMask = ~offsetMask_;
  for (;; slot = (slot + 1) & mask) {
    const uint32_t held = index_[slot];
    if (held == kEmpty || ((held & tagMask) == tag && Equals(held & offsetMask_, word))) return slot;
  }
}

void WordSet::Resize(size_t words) {
  size_t slots = 16;
  while (slots * 2 < words * 3) slots *= 2;
  if (slots == index_.size()) return;
  std::vector<uint32_t> old = std::move(index_);
  index_.assign(slots, kEmpty);
  for (uint32_t held : old) {
    if (held == kEmpty) continue;
    const uint32_t offset = held & offsetMask_;
    index_[Find(WordAt(offset))] = held;
  }
}

void WordSet::Reallocate(size_t capacity) {
  auto words = std::make_unique_for_overwrite<char[]>(capacity);
  if (used_ > 0) std::memcpy(words.get(), words_.get(), used_);
  words_ = std::move(words);
  capacity_ = capacity;
  // Every offset below the mask, so that no slot of a word reads as kEmpty.
  const int bits = std::max(1, static_cast<int>(std::bit_width(capacity)));
  if (bits <= offsetBits_) return;
  // A tag is the hash's top bits in place, so the narrower one is the old one
  // without its lowest bits: those the offset takes now.
  const uint32_t oldMask = offsetMask_;
  offsetBits_ = bits;
  offsetMask_ = bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
  for (uint32_t& held : index_)
    if (held != kEmpty) held = (held & ~offsetMask_) | (held & oldMask);
}

bool WordSet::Index(uint32_t offset, size_t length) {
  if ((size_ + 1) * 3 > index_.size() * 2) Resize(size_ + 1);
  const std::string_view word(words_.get() + offset, length);
  const uint64_t hash = Hash(word);
  const uint32_t tag = Tag(hash);
  size_t slot = FindFrom(static_cast<size_t>(hash) & (index_.size() - 1), tag, word);
  if (index_[slot] != kEmpty) return false;
  index_[slot] = offset | tag;
  ++size_;
  return true;
}

void WordSet::Clear() {
  words_.reset();
  used_ = 0;
  capacity_ = 0;
  index_.clear();
  index_.shrink_to_fit();
  offsetBits_ = 1;
  offsetMask_ = 1;
  size_ = 0;
}

void WordSet::Assign(std::string_view text) {
  if (AssignPlain(text)) return;
  AssignAny(text);
}

bool WordSet::AssignPlain(std::string_view text) {
  Clear();
  // Little-endian loads give a line's bytes in order; slots keep at least one bit of
  // hash above the offset.
  if (std::endian::native != std::endian::little || text.size() >= (size_t{1} << 30)) return false;
  // The buffer: the text lower case, then a pad of '\n', so the last line ends with
  // one, a line's first sixteen bytes can be read whole and the text is read in
  // whole blocks of 64 (the pad's own '\n's end only empty lines).
  constexpr size_t kPad = 64;
  const size_t size = text.size();
  Reallocate(size + kPad);
  char* out = words_.get();
  size_t lines = 0;
  if (!CopyLowerPlain(text, out, lines)) {
    Clear();
    return false;
  }
  std::memset(out + size, '\n', kPad);
  used_ = size > 0 && text.back() != '\n' ? size + 1 : size;
  Resize(lines);
  const size_t mask = index_.size() - 1;
  // A word is placed in the index a few words after it is read, its slot asked for
  // when it is read, so the slots' cache misses overlap instead of coming one after
  // the other. A repeat or a blank line is left where it stands in the buffer,
  // unindexed. The members the loop needs are copied out first: its stores to the
  // slots could otherwise alias them.
  uint32_t* const slots = index_.data();
  const size_t slotCount = index_.size();
  const int bits = offsetBits_;
  const uint32_t offsetMask = offsetMask_;
  const size_t used = used_;
  size_t words = 0;
  Read ahead[kAhead];
  auto place = [&](const Read& read) {
#if defined(__SSE2__)
    // The first eight slots of the probe at once: the first empty one takes the word
    // unless a slot before it carries the word's tag (maybe a repeat, compared below).
    if (read.slot + 8 <= slotCount) [[likely]] {
      const __m128i empty = _mm_set1_epi32(-1);
      const __m128i tagMask = _mm_set1_epi32(static_cast<int>(~offsetMask));
      const __m128i tag = _mm_set1_epi32(static_cast<int>(read.tag));
      const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(slots + read.slot));
      const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(slots + read.slot + 4));
      const __m128i empties = _mm_packs_epi32(_mm_cmpeq_epi32(low, empty), _mm_cmpeq_epi32(high, empty));
      const __m128i tagged = _mm_packs_epi32(_mm_cmpeq_epi32(_mm_and_si128(low, tagMask), tag),
                                             _mm_cmpeq_epi32(_mm_and_si128(high, tagMask), tag));
      const auto found = static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(empties, tagged)));
      if ((found & 0xFF) != 0) {
        const int first = std::countr_zero(found);
        if (((found >> 8) & ((1u << first) - 1)) == 0) {
          slots[read.slot + static_cast<size_t>(first)] = read.offset | read.tag;
          ++words;
          return;
        }
      }
    }
#endif
    for (size_t slot = read.slot;; slot = (slot + 1) & mask) {
      const uint32_t held = slots[slot];
      if (held == kEmpty) {
        slots[slot] = read.offset | read.tag;
        ++words;
        return;
      }
      const uint32_t at = held & offsetMask;
      if ((held & ~offsetMask) == read.tag && at + read.length < used && out[at + read.length] == '\n' &&
          std::memcmp(out + at, out + read.offset, read.length) == 0)
        return;  // a repeat
    }
  };
  size_t read = 0;
  size_t start = 0;  // the line's first byte
  // The lines' ends come from a mask of the '\n's of each block of 64 bytes, so that
  // finding one line's end does not wait for the one before it.
  for (size_t base = 0; base < used; base += 64) {
    for (uint64_t breaks = BreakBits(out + base); breaks != 0; breaks &= breaks - 1) {
      const size_t end = base + static_cast<size_t>(std::countr_zero(breaks));
      const size_t offset = start;
      const size_t length = end - start;
      start = end + 1;
      if (length == 0) continue;
      const uint64_t hash = length < 16 ? ShortHashAt(out + offset, length) : Hash(std::string_view(out + offset, length));
      const size_t slot = static_cast<size_t>(hash) & mask;
      __builtin_prefetch(slots + slot, 1);
      if (read >= kAhead) place(ahead[read % kAhead]);
      ahead[read % kAhead] = {static_cast<uint32_t>(offset), static_cast<uint32_t>(length), slot,
                              static_cast<uint32_t>(hash >> (32 + bits)) << bits};
      ++read;
    }
  }
  for (size_t k = read > kAhead ? read - kAhead : 0; k < read; ++k) place(ahead[k % kAhead]);
  size_ = words;
  // Blank lines and repeats leave slots free: the index comes down to the words.
  Resize(size_);
  if (capacity_ - used_ > used_ / 16) Reallocate(used_);
  return true;
}

void WordSet::AssignAny(std::string_view text) {
  Clear();
  // Sized once from the text: the buffer holds at most the text and a last '\n' (an
  // ASCII word lower-cases to its own length), and the lines bound the words, so the
  // index is made at its final size and no word is moved to grow it.
  const size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  Reallocate(text.size() + 1);
  Resize(lines);
  const size_t mask = index_.size() - 1;
  size_t w = 0;
  // A word is placed in the index a few words after it is read, its slot asked for
  // when it is read, so the slots' cache misses overlap instead of coming one after
  // the other. A repeat's bytes are taken out of the buffer, the words read after it
  // moved down over them.
  Read ahead[kAhead];
  size_t first = 0;
  size_t waiting = 0;
  auto placeFirst = [&] {
    const Read& read = ahead[first];
    first = (first + 1) % kAhead;
    --waiting;
    const size_t slot = FindFrom(read.slot, read.tag, std::string_view(words_.get() + read.offset, read.length));
    if (index_[slot] == kEmpty) {
      index_[slot] = read.offset | read.tag;
      ++size_;
      return;
    }
    const size_t gap = read.length + 1;
    std::memmove(words_.get() + read.offset, words_.get() + read.offset + gap, w - read.offset - gap);
    w -= gap;
    used_ = w;
    for (size_t k = 0; k < waiting; ++k) ahead[(first + k) % kAhead].offset -= static_cast<uint32_t>(gap);
  };
  const char* const end = text.data() + text.size();
  size_t start = 0;
  while (start <= text.size()) {
    if (waiting == kAhead) placeFirst();
    // The line copied to the cursor as it is found, lower case (for ASCII the same
    // result as the Unicode mapping), then its blanks taken off. Eight bytes at a
    // time while eight remain: the cursor never passes the text still to read, so
    // the bytes copied past the line's end stay inside the buffer and are written
    // over by the next word.
    const char* in = text.data() + start;
    char* out = words_.get() + w;
    uint64_t high = 0;
    size_t n = 0;
    bool ended = false;
    if constexpr (std::endian::native == std::endian::little) {
      for (; end - (in + n) >= 8; n += 8) {
        const uint64_t x = Load64(in + n);
        const uint64_t lower = LowerAscii(x);
        std::memcpy(out + n, &lower, 8);
        const uint64_t breaks = ZeroBytes(x ^ (kOnes * '\n'));
        if (breaks != 0) {
          high |= x & ((breaks & (~breaks + 1)) - 1) & kHighs;  // the bytes before the '\n'
          n += static_cast<size_t>(std::countr_zero(breaks)) / 8;
          ended = true;
          break;
        }
        high |= x & kHighs;
      }
    }
    if (!ended) {
      for (; in + n < end && in[n] != '\n'; ++n) {
        const auto c = static_cast<unsigned char>(in[n]);
        high |= c & 0x80u;
        out[n] = static_cast<char>(static_cast<unsigned>(c - 'A') < 26u ? c + ('a' - 'A') : c);
      }
    }
    std::string_view line(in, n);
    start += n + 1;
    size_t lead = 0;
    while (lead < line.size() && IsAsciiBlank(line[lead])) ++lead;
    line.remove_prefix(lead);
    while (!line.empty() && IsAsciiBlank(line.back())) line.remove_suffix(1);
    if (line.empty()) continue;
    if (lead > 0) std::memmove(out, out + lead, line.size());
    size_t length = line.size();
    if (high != 0) {
      // Other blanks (no-break space, ...) and case in the Unicode way; a word that
      // lower-cases longer than it was grows the buffer.
      std::string word = kiln::Text::ToLower(kiln::Text::Trim(line));
      if (word.empty()) continue;
      // Room for this word and, after it, every byte of the text still to come.
      const size_t need = w + word.size() + 2 + (start < text.size() ? text.size() - start : 0);
      if (need > capacity_) {
        used_ = w;
        Reallocate(std::max(capacity_ * 2, need));
        // The offsets may take more bits now: the waiting words' tags lose those.
        for (size_t k = 0; k < waiting; ++k) ahead[(first + k) % kAhead].tag &= ~offsetMask_;
      }
      std::memcpy(words_.get() + w, word.data(), word.size());
      length = word.size();
    }
    words_[w + length] = '\n';
    const uint64_t hash = Hash(std::string_view(words_.get() + w, length));
    const size_t slot = static_cast<size_t>(hash) & mask;
    __builtin_prefetch(index_.data() + slot, 1);
    ahead[(first + waiting) % kAhead] = {static_cast<uint32_t>(w), static_cast<uint32_t>(length), slot, Tag(hash)};
    ++waiting;
    w += length + 1;
    used_ = w;  // a word's '\n' is what a comparison ends on
  }
  while (waiting > 0) placeFirst();
  used_ = w;
  // Blank lines and repeats leave room: the index and buffer come down to the words.
  Resize(size_);
  if (capacity_ - used_ > used_ / 16) Reallocate(used_);
}

bool WordSet::Contains(std::string_view word) const {
  if (word.empty() || index_.empty() || word.find('\n') != std::string_view::npos) return false;
  return index_[Find(word)] != kEmpty;
}

void WordSet::Insert(std::string_view word) {
  if (word.empty() || word.find('\n') != std::string_view::npos || Contains(word)) return;
  auto offset = static_cast<uint32_t>(used_);
  if (used_ + word.size() + 1 > capacity_) Reallocate(std::max(capacity_ * 2, used_ + word.size() + 1));
  std::memcpy(words_.get() + used_, word.data(), word.size());
  words_[used_ + word.size()] = '\n';
  used_ += word.size() + 1;
  Index(offset, word.size());
}

}  // namespace Corvane::Models::Data
