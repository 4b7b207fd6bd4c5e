/*
 * Drives qv::RunModalDialog and qv::MakeModelessWindow with a dialog that records its own
 * destruction. Both take ownership through unique_ptr. A modal run answers the end code and
 * destroys the object, while a modeless object lives until its window is destroyed. A missing
 * template (-1) or a status such as -2 set before the run shows an "Application Error" box reading
 * "Error code = N. Continue?". After that box, the object is destroyed and the runner answers
 * IDCANCEL or nullptr. DialogDriver answers the expected windows in the order given.
 */
#include "ui/DialogRunner.h"

#include <gtest/gtest.h>

#include "tests/support/DialogDriver.h"

namespace {

using qvtest::ControlText;
using qvtest::DialogDriver;
using qvtest::PressButton;

// Tells the test whether it was destroyed.
class TrackedDialog : public qv::Dialog {
 public:
  TrackedDialog(const char* templateName, bool* destroyed) : Dialog(templateName), destroyed_(destroyed) {}
  ~TrackedDialog() override { *destroyed_ = true; }

 protected:
  // Returns false for every message, so the dialog handles nothing itself.
  bool Dispatch(const qv::Message&, LRESULT&) override { return false; }

 private:
  bool* destroyed_;
};

// The message text of a message box (the static control the box is built on).
std::string MessageText(HWND box) { return ControlText(box, 0xFFFF); }

TEST(DialogRunnerTest, ModalRunAnswersTheEndCodeAndDisposesOfTheObject) {
  DialogDriver driver;
  // When the window titled "Test dialog" appears, pressing OK ends the modal run with IDOK.
  driver.Expect("Test dialog", [](HWND dialog) { PressButton(dialog, IDOK); });
  bool destroyed = false;
  EXPECT_EQ(qv::RunModalDialog(std::make_unique<TrackedDialog>("TESTDLG", &destroyed), nullptr), IDOK);
  EXPECT_TRUE(destroyed);
  EXPECT_TRUE(driver.Done());
}

TEST(DialogRunnerTest, DialogThatCannotBeMadeShowsTheStatusErrorAndAnswersCancel) {
  DialogDriver driver;
  std::string text;
  driver.Expect("Application Error", [&](HWND box) {
    text = MessageText(box);
    // Even after Yes is answered, the run still answers IDCANCEL.
    PressButton(box, IDYES);
  });
  bool destroyed = false;
  EXPECT_EQ(qv::RunModalDialog(std::make_unique<TrackedDialog>("NO_SUCH_TEMPLATE", &destroyed), nullptr),
            IDCANCEL);
  EXPECT_EQ(text, "Error code = -1. Continue?");
  EXPECT_TRUE(destroyed);
}

TEST(DialogRunnerTest, UnusableObjectIsReportedWithItsStatusAndNeverRun) {
  DialogDriver driver;
  std::string modalText;
  std::string modelessText;
  driver.Expect("Application Error", [&](HWND box) {
    modalText = MessageText(box);
    PressButton(box, IDYES);
  });
  // The first box belongs to the modal run and the second to the modeless one.
  driver.Expect("Application Error", [&](HWND box) {
    modelessText = MessageText(box);
    PressButton(box, IDYES);
  });
  bool destroyed = false;
  auto dialog = std::make_unique<TrackedDialog>("TESTDLG", &destroyed);
  // A status set before the run keeps the dialog from being shown at all.
  dialog->SetStatus(-2);
  EXPECT_EQ(qv::RunModalDialog(std::move(dialog), nullptr), IDCANCEL);
  EXPECT_EQ(modalText, "Error code = -2. Continue?");
  EXPECT_TRUE(destroyed);

  destroyed = false;
  dialog = std::make_unique<TrackedDialog>("TESTDLG", &destroyed);
  dialog->SetStatus(-3);
  EXPECT_EQ(qv::MakeModelessWindow(std::move(dialog)), nullptr);
  EXPECT_EQ(modelessText, "Error code = -3. Continue?");
  EXPECT_TRUE(destroyed);
}

TEST(DialogRunnerTest, ModelessWindowLivesAsLongAsItsWindow) {
  bool destroyed = false;
  qv::Dialog* dialog = qv::MakeModelessWindow(std::make_unique<TrackedDialog>("TESTDLG", &destroyed));
  ASSERT_NE(dialog, nullptr);
  HWND window = dialog->Handle();
  ASSERT_TRUE(IsWindow(window));
  EXPECT_EQ(qv::WindowObject::FromHandle(window), dialog);
  EXPECT_FALSE(destroyed);
  // Destroying the window alone deletes the object.
  DestroyWindow(window);
  EXPECT_TRUE(destroyed);
}

TEST(DialogRunnerTest, ModelessWindowThatCannotBeMadeIsReportedAsMinusOne) {
  DialogDriver driver;
  std::string text;
  driver.Expect("Application Error", [&](HWND box) {
    text = MessageText(box);
    PressButton(box, IDYES);
  });
  bool destroyed = false;
  EXPECT_EQ(qv::MakeModelessWindow(std::make_unique<TrackedDialog>("NO_SUCH_TEMPLATE", &destroyed)), nullptr);
  EXPECT_EQ(text, "Error code = -1. Continue?");
  EXPECT_TRUE(destroyed);
}

}  // namespace
