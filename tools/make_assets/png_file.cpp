#include "png_file.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Bits go into the stream least significant first (RFC 1951, 3.1.1).
class BitWriter {
 public:
  explicit BitWriter(Bytes& out) : out_(out) {}
  void Bits(unsigned value, int count) {
    acc_ |= static_cast<std::uint32_t>(value) << filled_;
    filled_ += count;
    while (filled_ >= 8) {
      out_.push_back(static_cast<std::uint8_t>(acc_ & 0xff));
      acc_ >>= 8;
      filled_ -= 8;
    }
  }
  // Huffman codes are defined most significant bit first.
  void Code(unsigned code, int length) {
    unsigned reversed = 0;
    for (int i = 0; i < length; ++i) reversed |= ((code >> i) & 1u) << (length - 1 - i);
    Bits(reversed, length);
  }
  void Flush() {
    if (filled_ > 0) out_.push_back(static_cast<std::uint8_t>(acc_ & 0xff));
    acc_ = 0;
    filled_ = 0;
  }

 private:
  Bytes& out_;
  std::uint32_t acc_ = 0;
  int filled_ = 0;
};

// The fixed literal/length code (RFC 1951, 3.2.6).
void Symbol(BitWriter& bits, unsigned symbol) {
  if (symbol < 144) bits.Code(0x30 + symbol, 8);
  else if (symbol < 256) bits.Code(0x190 + symbol - 144, 9);
  else if (symbol < 280) bits.Code(symbol - 256, 7);
  else bits.Code(0xc0 + symbol - 280, 8);
}

constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase = {1,    2,    3,    4,    5,    7,     9,     13,    17,  25,
                                               33,   49,   65,   97,   129,  193,   257,   385,   513, 769,
                                               1025, 1537, 2049, 3073, 4097, 6145,  8193,  12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

void Match(BitWriter& bits, int length, int distance) {
  int code = 28;
  while (kLengthBase[code] > length) --code;
  Symbol(bits, 257 + code);
  bits.Bits(length - kLengthBase[code], kLengthExtra[code]);
  code = 29;
  while (kDistanceBase[code] > distance) --code;
  bits.Code(code, 5);
  bits.Bits(distance - kDistanceBase[code], kDistanceExtra[code]);
}

// A zlib stream (RFC 1950) holding one fixed-code deflate block.
Bytes Deflate(const Bytes& data) {
  constexpr int kWindow = 32768, kMaxLength = 258, kChainLimit = 64, kHashSize = 1 << 15;
  Bytes out = {0x78, 0x01};
  BitWriter bits(out);
  bits.Bits(1, 1);  // the final block
  bits.Bits(1, 2);  // fixed Huffman codes
  std::vector<int> head(kHashSize, -1), previous(data.size(), -1);
  const int n = static_cast<int>(data.size());
  auto hash = [&](int i) { return ((data[i] << 10) ^ (data[i + 1] << 5) ^ data[i + 2]) & (kHashSize - 1); };
  auto insert = [&](int i) {
    if (i + 2 >= n) return;
    const int h = hash(i);
    previous[i] = head[h];
    head[h] = i;
  };
  for (int i = 0; i < n;) {
    int bestLength = 0, bestDistance = 0;
    if (i + 2 < n) {
      int chain = kChainLimit;
      for (int j = head[hash(i)]; j >= 0 && i - j <= kWindow && chain-- > 0; j = previous[j]) {
        int length = 0;
        while (length < kMaxLength && i + length < n && data[j + length] == data[i + length]) ++length;
        if (length > bestLength) bestLength = length, bestDistance = i - j;
        if (bestLength == kMaxLength) break;
      }
    }
    if (bestLength >= 3) {
      Match(bits, bestLength, bestDistance);
      for (int k = 0; k < bestLength; ++k) insert(i + k);
      i += bestLength;
    } else {
      Symbol(bits, data[i]);
      insert(i);
      ++i;
    }
  }
  Symbol(bits, 256);  // end of block
  bits.Flush();
  std::uint32_t a = 1, b = 0;  // Adler-32 of the uncompressed data
  for (std::uint8_t byte : data) a = (a + byte) % 65521, b = (b + a) % 65521;
  const std::uint32_t adler = (b << 16) | a;
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(adler >> shift));
  return out;
}

std::uint8_t Paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return static_cast<std::uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// The image's rows, each behind its filter type byte (PNG, section 9).
Bytes FilteredRows(const Image& im) {
  const int stride = im.w * 4;
  Bytes raw(static_cast<std::size_t>(stride) * im.h), out;
  for (int i = 0; i < im.w * im.h; ++i) {
    raw[i * 4] = im.px[i].r, raw[i * 4 + 1] = im.px[i].g, raw[i * 4 + 2] = im.px[i].b;
    raw[i * 4 + 3] = im.alpha[i];
  }
  for (int y = 0; y < im.h; ++y) {
    const std::uint8_t* row = &raw[static_cast<std::size_t>(y) * stride];
    const std::uint8_t* up = y > 0 ? row - stride : nullptr;
    Bytes best;
    long bestCost = -1;
    for (int type = 0; type < 5; ++type) {
      Bytes line(stride + 1);
      line[0] = static_cast<std::uint8_t>(type);
      long cost = 0;
      for (int x = 0; x < stride; ++x) {
        const int a = x >= 4 ? row[x - 4] : 0, b = up ? up[x] : 0, c = up && x >= 4 ? up[x - 4] : 0;
        const int predicted = type == 0 ? 0 : type == 1 ? a : type == 2 ? b : type == 3 ? (a + b) / 2 : Paeth(a, b, c);
        line[x + 1] = static_cast<std::uint8_t>(row[x] - predicted);
        cost += std::abs(static_cast<std::int8_t>(line[x + 1]));
      }
      if (bestCost < 0 || cost < bestCost) bestCost = cost, best = std::move(line);
    }
    out.insert(out.end(), best.begin(), best.end());
  }
  return out;
}

std::uint32_t Crc32(const Bytes& data, std::size_t from) {
  std::uint32_t crc = 0xffffffffu;
  for (std::size_t i = from; i < data.size(); ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void Put32(Bytes& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// A chunk: its length, its type, its data and the CRC of type and data.
void Chunk(Bytes& out, const char* type, const Bytes& data) {
  Put32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  Put32(out, Crc32(out, start));
}

}  // namespace

bool WritePng(const std::filesystem::path& path, const Image& im) {
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  Bytes header;
  Put32(header, static_cast<std::uint32_t>(im.w));
  Put32(header, static_cast<std::uint32_t>(im.h));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
  Chunk(png, "IHDR", header);
  Chunk(png, "IDAT", Deflate(FilteredRows(im)));
  Chunk(png, "IEND", {});
  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return static_cast<bool>(f);
}
