#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace frame {

/// Orderings and selections of a list. The result is nothing when the request does not fit the list.
template <class T>
class PermutationAndCombination {
public:
    using List = std::vector<T>;
    using Lists = std::vector<List>;

    static void Swap(T& a, T& b) { std::swap(a, b); }

    [[nodiscard]] static std::optional<Lists> GetPermutation(const List& t) {
        return GetPermutation(t, 0, Size(t) - 1);
    }

    /// The whole list with every ordering of the positions `startIndex` to `endIndex`.
    [[nodiscard]] static std::optional<Lists> GetPermutation(List t, int startIndex, int endIndex) {
        if (startIndex < 0 || endIndex >= Size(t)) return std::nullopt;
        Lists lists;
        Permute(t, startIndex, endIndex, lists);
        return lists;
    }

    /// Every ordering of every selection of `n`.
    [[nodiscard]] static std::optional<Lists> GetPermutation(const List& t, int n) {
        std::optional<Lists> selections = GetCombination(t, n);
        if (!selections) return std::nullopt;
        Lists lists;
        for (List& selection : *selections) Permute(selection, 0, n - 1, lists);
        return lists;
    }

    /// Every selection of `n`, each in the list's order; those with later elements come first.
    [[nodiscard]] static std::optional<Lists> GetCombination(const List& t, int n) {
        if (n < 0 || n > Size(t)) return std::nullopt;
        Lists lists;
        List selection(t.begin(), t.begin() + n);
        Select(t, Size(t), n, selection, lists);
        return lists;
    }

private:
    static int Size(const List& t) { return static_cast<int>(t.size()); }

    static void Permute(List& t, int first, int last, Lists& lists) {
        if (first == last) return lists.push_back(t);
        for (int i = first; i <= last; ++i) {
            Swap(t[first], t[i]);
            Permute(t, first + 1, last, lists);
            Swap(t[first], t[i]);
        }
    }

    /// Fills the first `remaining` places of the selection from the first `count` elements.
    static void Select(const List& t, int count, int remaining, List& selection, Lists& lists) {
        if (remaining == 0) return lists.push_back(selection);
        for (int i = count; i >= remaining; --i) {
            selection[remaining - 1] = t[i - 1];
            Select(t, i - 1, remaining - 1, selection, lists);
        }
    }
};

namespace MathUtl {
[[nodiscard]] inline auto GetPermutation(const std::vector<char>& array, int num) {
    return PermutationAndCombination<char>::GetPermutation(array, num);
}
}  // namespace MathUtl

}  // namespace frame
