#pragma once

// Faults that the walks found in the program, reported and not yet mended. The walks and the fuzzer go
// past them, so that they keep looking for other faults instead of finding these again and again; the
// test KnownFaults.StillHappen plays each one's scenario and fails as soon as it no longer fails, so the
// entry is taken out once the fault is mended and the walks hold the program to the rule again.

#include <string_view>
#include <vector>

#include "tests/walk/walker.h"

namespace chargen::walk {

struct KnownFault {
    std::string_view name;  // the file name of its scenario as reported
    std::vector<std::string_view> signatures;
    // The shortest story found: user actions, then expect lines that fail while the fault is there.
    std::string_view scenario;
};

const std::vector<KnownFault>& knownFaults();

// The signatures of every known fault.
Tolerated knownFaultSignatures();

}  // namespace chargen::walk
