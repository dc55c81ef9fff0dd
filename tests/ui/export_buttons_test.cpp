#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "model/session.h"
#include "ui/log_window.h"
#include "ui_fixture.h"

namespace {

using ExportButtonsTest = ProgramFixture;

TEST_F(ExportButtonsTest, TheExportButtonWritesTheThreeFilesBesideTheWorkFile) {
  createLogAndEnter("f6abc");
  Session& s = program->session();
  QTest::mouseClick(program->logWindow().findChild<QToolButton*>("EcrireLog"), Qt::LeftButton);
  ASSERT_EQ(boxes.texts.size(), 1);
  EXPECT_TRUE(boxes.texts[0].startsWith("----------     Text File (TXT), ADIF file (ADI)"));
  for (const char* ext : {".TXT", ".ADI", ".LOG"})
    EXPECT_TRUE(std::filesystem::exists(s.files.Dossier_files + "/f6abc" + ext)) << ext;
}

}  // namespace
