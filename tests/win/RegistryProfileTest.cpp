/*
 * Writes settings through a profile into the real HKEY_CURRENT_USER hive and reads them back
 * through the same object, then uses the registry API directly to check the stored form and to
 * plant a value of its own. The steps share one key tree, so the reads of missing values come
 * first and the tree is deleted last.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "platform/win32/RegistryProfile.h"

using tempora::RegistryProfile;

TEST(RegistryProfile, KeepsSettingsUnderCompanyApplicationAndSection) {
    RegistryProfile profile("VelmarkTest", "tempora");
    EXPECT_EQ(profile.RootPath(), "Software\\VelmarkTest\\tempora");
    // These fallbacks need the tree to be absent: a selpage left at 1021 by an earlier run would
    // be returned instead of 1019.
    EXPECT_EQ(profile.GetInt("MAIN", "selpage", 1019), 1019) << "missing: the fallback";
    EXPECT_EQ(profile.GetString("OPTIONS", "SOUNDS", "none"), "none");

    profile.WriteInt("MAIN", "selpage", 1021);
    profile.WriteInt("MAIN", "negative", -5);
    profile.WriteString("OPTIONS", "SOUNDS", "D:\\Voices");
    profile.WriteString("OPTIONS", "empty", "");
    EXPECT_EQ(profile.GetInt("main", "SELPAGE", 1019), 1021) << "names ignore letter case";
    EXPECT_EQ(profile.GetInt("MAIN", "negative", 0), -5);
    EXPECT_EQ(profile.GetString("options", "sounds", ""), "D:\\Voices");
    EXPECT_EQ(profile.GetString("OPTIONS", "empty", "x"), "") << "an empty text is a value";

    // Stored the way other programs and the registry editor see them.
    DWORD type = 0, value = 0, size = sizeof value;
    // RRF_RT_ANY lets a value of any type through, which leaves the type itself to be checked
    // below.
    ASSERT_EQ(RegGetValueA(HKEY_CURRENT_USER, "Software\\VelmarkTest\\tempora\\MAIN", "selpage", RRF_RT_ANY,
                           &type, &value, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(value, 1021u);

    // A value of the other type reads as the fallback, never as garbage.
    EXPECT_EQ(profile.GetInt("OPTIONS", "SOUNDS", 7), 7);
    EXPECT_EQ(profile.GetString("MAIN", "selpage", "fallback"), "fallback");

    // A text stored without its terminating zero by another program.
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\VelmarkTest\\tempora\\OPTIONS", 0, nullptr, 0, KEY_WRITE,
                              nullptr, &key, nullptr), ERROR_SUCCESS);
    // The size counts the three letters alone; with its terminating zero the text would be 4
    // bytes.
    RegSetValueExA(key, "raw", 0, REG_SZ, reinterpret_cast<const BYTE*>("abc"), 3);
    RegCloseKey(key);
    EXPECT_EQ(profile.GetString("OPTIONS", "raw", ""), "abc");

    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\VelmarkTest");
}
