#pragma once

#include <string>
#include <vector>

namespace chargen {

// "1", "2", ... up to last: the level and value lists.
inline std::vector<std::string> numberList(int first, int last) {
    std::vector<std::string> list;
    for (int n = first; n <= last; ++n) {
        list.push_back(std::to_string(n));
    }
    return list;
}

}  // namespace chargen
