/*
 * Draws percentage chances and keeps a shuffled list of the indices from 0 up to a given length.
 */
#include "framework/toolbox/chance.h"

#include <algorithm>
#include <numeric>

#include "engine/core/random.h"

namespace TendraCommon {

bool GetProbability(float probability) {
    // `probability` is in percent, to two decimals: 25 becomes 2500 against a draw from 0 to
    // 10000. At 0 it never succeeds.
    return probability * 100 > static_cast<float>(Engine::Random::Int(0, 10000));
}

void SuffleIntArr(std::span<int> arr) {
    for (int& entry : arr) std::swap(entry, arr[Engine::Random::Int(0, static_cast<int>(arr.size()))]);
}

}  // namespace TendraCommon

void RandArr::Init(int maxLength) {
    index.resize(maxLength);
    // Refilled in order before shuffling, so a second Init starts afresh.
    std::iota(index.begin(), index.end(), 0);
    SuffleIntArr(index, maxLength);
}

void RandArr::SuffleIntArr(std::span<int> arr, int length) {
    TendraCommon::SuffleIntArr(arr.first(length));
}

int RandArr::GetItemIndex(int item) const {
    const auto found = std::find(index.begin(), index.end(), item);
    return found == index.end() ? -1 : static_cast<int>(found - index.begin());
}
