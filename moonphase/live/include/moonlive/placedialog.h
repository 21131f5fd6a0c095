#pragma once

// The calendar's place dialog "設定": a place name with its longitude and latitude, picked
// from the place list or typed, saved into the shared settings by "設定完了". It is loaded,
// hidden, the first time anything asks for it, and unloaded when it saves or is closed.

#include "platform/loadonuse.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <functional>

namespace tibbolt {

class Form100 : public QWidget {
  Q_OBJECT
 public:
  // The dialog, loaded (its Form_Load run) and hidden when it was not loaded.
  static Form100& Get();
  // The dialog if it is loaded, else nullptr.
  static Form100* IfLoaded();
  // Shows the dialog without waiting for it and brings it forward; an open dialog keeps
  // what its boxes hold.
  static void ShowDialog();
  // Unloads the dialog without saving anything.
  static void Unload();

  // The calendar's main window, which a save brings forward, and how a save has the today
  // view computed again with the new place.
  static void SetMainWindow(QWidget* window, std::function<void()> rearmTodayView);

  ~Form100() override;

  void Form_Load();
  void Combo1_Click();
  void Command1_Click();

  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label1_0 = nullptr;  // 経度
  QLabel* Label2_0 = nullptr;  // 緯度
  QLineEdit* Text3 = nullptr;  // longitude, degrees east
  QLineEdit* Text2 = nullptr;  // latitude, degrees north
  QComboBox* Combo1 = nullptr; // place name
  QPushButton* Command1 = nullptr;  // 設定完了

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  using Loaded = platform::LoadOnUse<Form100>;
  friend Loaded;
  Form100();
  void build();
};

}  // namespace tibbolt
