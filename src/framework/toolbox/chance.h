#pragma once

#include <span>
#include <vector>

namespace TendraCommon {

/// True `probability` times in a hundred.
bool GetProbability(float probability);
void SuffleIntArr(std::span<int> arr);

}  // namespace TendraCommon

/// The numbers from 0 in a random order, for picking things without repeats.
class RandArr {
public:
    void Init(int maxLength);
    /// Shuffles the first `length` entries.
    static void SuffleIntArr(std::span<int> arr, int length);
    /// -1 when it is not there.
    int GetItemIndex(int item) const;

    std::vector<int> index;
};
