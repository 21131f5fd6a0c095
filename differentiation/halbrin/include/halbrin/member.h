#pragma once

// halbrin's member of the list editor: the overall table's number, combination and
// overall text, always 23 records, the combination shown but never typed into.

#include "listeditor/member.h"

namespace halbrin {

inline constexpr int kRecordCount = 23;

listeditor::Member Member();

}  // namespace halbrin
