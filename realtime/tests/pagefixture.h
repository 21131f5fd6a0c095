#pragma once

// A hub window test whose pages start a fresh run: every page made during the test, and
// its tick counter, goes with it.

#include "realtime/pages.h"
#include "windowfixture.h"

class HubPageTest : public HubWindowTest {
 protected:
  ~HubPageTest() override {
    orrindel::Form222::EndRun();
    orrindel::Form4::EndRun();
    orrindel::Form1::EndRun();
    orrindel::Form6::EndRun();
  }
};
