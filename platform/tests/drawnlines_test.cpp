#include "platform/drawnlines.h"

#include "testsupport/testsupport.h"

#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace platform {
namespace {

class Surface : public QWidget {
 public:
  Surface() { resize(400, 300); }
  DrawnLines lines{this};

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    lines.paint(p);
  }
};

// From (100, 100) straight up to (100, 20) pixels.
const DrawnLine kHand{QLineF(1500, 1500, 1500, 300), Qt::blue, 2};

DrawnLine To(const DrawnLine& line, QPointF endTwips) {
  DrawnLine moved = line;
  moved.twips.setP2(endTwips);
  return moved;
}

// A surface showing the hand, shown and painted, and what it paints next.
struct Shown {
  Shown() {
    surface.lines.draw(kHand);
    surface.show();
    testsupport::SettlePainting();
    counter.emplace(&surface);
  }
  QRegion painted() const { return counter->region(&surface); }
  Surface surface;
  std::optional<testsupport::PaintCounter> counter;
};

TEST(DrawnLines, ATickRepaintsOnlyWhereItsLinesChanged) {
  struct Case {
    const char* name;
    std::function<void(DrawnLines&)> tick;
    QRect within;                // empty: nothing repaints
    std::vector<QPoint> covered;  // on the old and the new lines
  };
  const Case cases[] = {
      {"the same hand again", [](DrawnLines& l) { l.draw(kHand); }, {}, {}},
      {"cleared and drawn again a hair's breadth on",
       [](DrawnLines& l) {
         l.clear();
         l.draw(To(kHand, {1500.6, 300.4}));
       },
       {},
       {}},
      {"cleared and drawn to the right",
       [](DrawnLines& l) {
         l.clear();
         l.draw(To(kHand, {2400, 1500}));
       },
       QRect(95, 15, 70, 90),
       {{100, 60}, {140, 100}}},
      {"a second hand beside the first", [](DrawnLines& l) { l.draw(To(kHand, {2700, 1500})); },
       QRect(95, 95, 90, 10), {{150, 100}}},
      {"cleared", [](DrawnLines& l) { l.clear(); }, QRect(95, 15, 10, 90), {{100, 60}}},
      {"the same hand in another colour",
       [](DrawnLines& l) {
         l.clear();
         l.draw({kHand.twips, Qt::red, 2});
       },
       QRect(95, 15, 10, 90),
       {{100, 60}}},
  };
  for (const Case& c : cases) {
    Shown s;
    c.tick(s.surface.lines);
    testsupport::SettlePainting();
    if (c.within.isEmpty()) {
      EXPECT_TRUE(s.painted().isEmpty()) << c.name;
      continue;
    }
    EXPECT_TRUE((s.painted() - c.within).isEmpty()) << c.name;
    for (const QPoint& at : c.covered) EXPECT_TRUE(s.painted().contains(at)) << c.name << " " << at.x();
  }
}

// A hand that creeps keeps the shape that shows until it has moved a twip from it, then shows
// where it is: it never lags more than a twip, nor stays behind.
TEST(DrawnLines, ACreepingHandMovesOnceItHasMovedATwip) {
  Shown s;
  for (const double x : {1500.3, 1500.6, 1500.9}) {
    s.surface.lines.clear();
    s.surface.lines.draw(To(kHand, {x, 300}));
    testsupport::SettlePainting();
    ASSERT_EQ(s.surface.lines.lines().size(), 1u);
    EXPECT_EQ(s.surface.lines.lines()[0].twips, kHand.twips) << x;
  }
  EXPECT_TRUE(s.painted().isEmpty());
  s.surface.lines.clear();
  s.surface.lines.draw(To(kHand, {1501.2, 300}));
  testsupport::SettlePainting();
  EXPECT_EQ(s.surface.lines.lines()[0].twips.p2(), QPointF(1501.2, 300));
  EXPECT_TRUE(s.painted().contains(QPoint(100, 60)));
}

}  // namespace
}  // namespace platform
