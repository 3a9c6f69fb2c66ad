// The plug-in's version resource as a Windows program reads it, with
// GetFileVersionInfo and VerQueryValue: the fixed versions and the strings
// carry the project's version (KYGX_EXPECTED_VERSION, from CMake) and the
// plug-in's names.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char *kPluginFile = "KyGfxUtil.dll";
// The string table of the resource: U.S. English, Unicode.
constexpr const char *kStringTable = "\\StringFileInfo\\040904b0\\";

class VersionResource : public ::testing::Test {
 protected:
  void SetUp() override {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(kPluginFile, &ignored);
    ASSERT_NE(size, 0u) << "no version resource, error " << GetLastError();
    data_.resize(size);
    ASSERT_NE(GetFileVersionInfoA(kPluginFile, 0, size, data_.data()), 0);
  }

  // The string of that name, or "(none)".
  std::string text(const char *name) {
    const std::string path = std::string(kStringTable) + name;
    char *value = nullptr;
    UINT length = 0;
    if (VerQueryValueA(data_.data(), path.c_str(), reinterpret_cast<void **>(&value), &length) ==
            0 ||
        value == nullptr) {
      return "(none)";
    }
    return std::string(value);
  }

  std::vector<char> data_;
};

TEST_F(VersionResource, FixedVersionsAreTheProjectsVersion) {
  VS_FIXEDFILEINFO *fixed = nullptr;
  UINT length = 0;
  ASSERT_NE(VerQueryValueA(data_.data(), "\\", reinterpret_cast<void **>(&fixed), &length), 0);
  ASSERT_GE(length, sizeof(VS_FIXEDFILEINFO));
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  const std::string version = std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
                              std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
                              std::to_string(HIWORD(fixed->dwFileVersionLS));
  EXPECT_EQ(version, KYGX_EXPECTED_VERSION);
  EXPECT_EQ(LOWORD(fixed->dwFileVersionLS), 0u);
  EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
  EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_DLL));
}

TEST_F(VersionResource, StringsNameThePlugin) {
  EXPECT_EQ(text("FileVersion"), KYGX_EXPECTED_VERSION);
  EXPECT_EQ(text("ProductVersion"), KYGX_EXPECTED_VERSION);
  EXPECT_EQ(text("ProductName"), "KyGfxUtil");
  EXPECT_EQ(text("InternalName"), "KyGfxUtil");
  EXPECT_EQ(text("OriginalFilename"), "KyGfxUtil.dll");
  EXPECT_NE(text("FileDescription"), "(none)");
  EXPECT_NE(text("LegalCopyright"), "(none)");
}

}  // namespace
