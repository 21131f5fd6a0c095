#pragma once

// The hub's four small pages: the brindlecoat page, the book page, the run-time page and
// the five-phase figure (hubpages/fivephasepage.h, which the five-movements charts share).
// A page is made the first time it is asked for and lives for the rest of the run: closing
// it hides it, so its tick counter keeps its value and the page's one action happens once a
// run. Its timer runs only while it is open.

#include "hubpages/fivephasepage.h"
#include "hubpages/pagewindow.h"
#include "platform/timer.h"
#include "realtime/controls.h"

#include <QPushButton>

#include <cstdint>

namespace orrindel {

// The page presenting brindlecoat, a program of meridian charts.
class Form222 : public PageWindow {
  Q_OBJECT
 public:
  static Form222& Get();
  static Form222* IfLoaded();
  // Ends the page's run: the window and its counter go.
  static void EndRun();
  ~Form222() override;

  void Command1_Click();
  void Command2_Click();
  void Form_Click() override {}
  void Timer1_Timer();

  std::int16_t ticks = 0;
  QPushButton* Command1 = nullptr;  // the demo's download page
  QPushButton* Command2 = nullptr;  // 閉じる
  platform::Timer Timer1{this, 1000, false};

 protected:
  void pageOpened() override { Timer1.setEnabled(true); }
  void pageClosed() override { Timer1.setEnabled(false); }

 private:
  Form222();
};

// The page presenting the book on the calendar and the movements and qi.
class Form4 : public PageWindow {
  Q_OBJECT
 public:
  static Form4& Get();
  static Form4* IfLoaded();
  static void EndRun();
  ~Form4() override;

  void Command3_Click();
  void Command2_Click();
  void Command1_Click();
  void Form_Click() override {}
  void Timer1_Timer();

  std::int16_t ticks = 0;
  QPushButton* Command3 = nullptr;  // the online bookshop
  QPushButton* Command2 = nullptr;  // the online marketplace
  QPushButton* Command1 = nullptr;  // 閉じる
  platform::Timer Timer1{this, 1000, false};

 protected:
  void pageOpened() override { Timer1.setEnabled(true); }
  void pageClosed() override { Timer1.setEnabled(false); }

 private:
  Form4();
};

// The page "ランタイムインストール": what the programs need to run and where to get it,
// and where to get the hub's latest version.
class Form1 : public PageWindow {
  Q_OBJECT
 public:
  static Form1& Get();
  static Form1* IfLoaded();
  static void EndRun();
  ~Form1() override;

  void Command3_Click();
  void Command2_Click();
  void Command1_Click();

  Label* Label1 = nullptr;          // the request to install, in red
  Label* Label2 = nullptr;          // the package, in blue
  Label* Label3 = nullptr;          // the latest version's heading, in blue
  QPushButton* Command2 = nullptr;  // the package's download page
  QPushButton* Command3 = nullptr;  // the latest version's download page
  QPushButton* Command1 = nullptr;  // 閉じる

 private:
  Form1();
};

// The book's title, as the main window's button and the book page show it.
QString BookTitle();

}  // namespace orrindel
