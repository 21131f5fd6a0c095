#include "engine/dayparts.h"

#include <gtest/gtest.h>

namespace {

// The count starts at 06:00 and wraps at midnight into the seventies.
TEST(KeOfDay, AtTheEdgesOfTheCount) {
  struct Ke {
    const char* name;
    double t;
    int ke;
  };
  for (const Ke& c : {Ke{"midnight", 0, 75}, Ke{"05:59:59", 21599, 99}, Ke{"05:59:59.999", 21599.999, 99},
                      Ke{"06:00:00", 21600, 0}, Ke{"one division after six", 21600 + 864, 1},
                      Ke{"noon", 43200, 25}, Ke{"23:59:59", 86399, 74}, Ke{"last instant of the day", 86399.999, 74}})
    EXPECT_EQ(engine::KeOfDay(c.t), c.ke) << c.name;
}

}  // namespace
