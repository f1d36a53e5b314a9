#pragma once
// The states of a search that hold the same gems and differ only in where the figure stands,
// chained together, so that a new state finds its twins without a look through every state.

#include <cstddef>
#include <cstdint>
#include <vector>

class TwinChains {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;

  // A state's key begins with `gem_bytes` bytes naming its gems; keys lie `stride` bytes apart.
  TwinChains(size_t gem_bytes, size_t stride) : gem_bytes_(gem_bytes), stride_(stride) {}

  // Chains state `index` of `keys` to the states chained before it with the same gems, unless
  // it is chained already.
  void Add(uint32_t index, const std::vector<uint8_t>& keys);

  // The newest state holding the gems that `key` begins with, or kNone.
  uint32_t Newest(const uint8_t* key, const std::vector<uint8_t>& keys) const;
  // The twin stored before `index`, or kNone.
  uint32_t Older(uint32_t index) const { return older_[index]; }

  size_t Bytes() const { return (older_.capacity() + heads_.capacity()) * sizeof(uint32_t); }

 private:
  uint64_t Hash(const uint8_t* key) const;
  // The slot of the gems `key` begins with: their newest state + 1, or 0 where it would go.
  size_t Slot(const uint8_t* key, const std::vector<uint8_t>& keys) const;
  void Grow(const std::vector<uint8_t>& keys);

  size_t gem_bytes_;
  size_t stride_;
  static constexpr uint32_t kUnchained = kNone - 1;
  std::vector<uint32_t> older_;                                   // per state
  std::vector<uint32_t> heads_ = std::vector<uint32_t>(1024, 0);  // open addressing
  size_t gem_sets_ = 0;
};
