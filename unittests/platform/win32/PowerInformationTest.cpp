#include "platform/win32/PowerInformation.h"

#include <gtest/gtest.h>

#include "unittests/support/Files.h"

TEST(PowerInformation, TakesClocksFromCpufreqAndElseFromCpuinfo) {
    const support::TempDir root;
    root.write("sys/devices/system/cpu/cpu0/cpufreq/scaling_cur_freq", "1200000\n");
    root.write("sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq", "4500000\n");
    root.write("proc/cpuinfo", "processor\t: 0\ncpu MHz\t\t: 999.0\n\nprocessor\t: 1\ncpu MHz\t\t: 2599.998\n");

    const auto processors = win32::readProcessors(root.path(), 3);
    EXPECT_EQ(processors[0].CurrentMhz, 1200u);
    EXPECT_EQ(processors[0].MaxMhz, 4500u);
    EXPECT_EQ(processors[1].CurrentMhz, 2600u);
    EXPECT_EQ(processors[2].CurrentMhz, 0u);
}

TEST(PowerInformation, ShowsEachOnlineProcessorOnce) {
    for (const char* online : {"0,2-3,6\n", ""}) {
        const support::TempDir root;
        root.write("sys/devices/system/cpu/online", online);
        root.write("sys/devices/system/cpu/cpu2/cpufreq/scaling_cur_freq", "2002000\n");
        root.write("sys/devices/system/cpu/cpu6/cpufreq/scaling_cur_freq", "2006000\n");
        std::string cpuInfo;
        for (const std::string id : {"0", "2", "3", "6"})
            cpuInfo += "processor\t: " + id + "\ncpu MHz\t\t: 100" + id + ".0\n\n";
        root.write("proc/cpuinfo", cpuInfo);

        std::vector<ULONG> clocks;
        for (const auto& processor : win32::readProcessors(root.path(), 4)) clocks.push_back(processor.CurrentMhz);
        EXPECT_EQ(clocks, (std::vector<ULONG>{1000, 2002, 1003, 2006})) << online;
    }
}

TEST(PowerInformation, AddsUpTheBatteriesThatPowerTheMachine) {
    const support::TempDir root;
    EXPECT_EQ(win32::readBattery(root.path()).MaxCapacity, 0u);

    const std::pair<std::string, std::string> files[] = {
        {"AC/type", "Mains"},
        {"BAT0/type", "Battery"},
        {"BAT0/status", "Discharging"},
        {"BAT0/energy_full", "50000000"},
        {"BAT0/energy_now", "20000000"},
        {"BAT1/type", "Battery"},
        {"BAT1/charge_full", "4000000"},
        {"BAT1/charge_now", "1000000"},
        {"mouse/type", "Battery"},
        {"mouse/scope", "Device"},
        {"mouse/charge_full", "9000000"},
    };
    for (const auto& [name, text] : files) root.write("sys/class/power_supply/" + name, text + "\n");

    const SYSTEM_BATTERY_STATE battery = win32::readBattery(root.path());
    EXPECT_TRUE(battery.Discharging);
    EXPECT_EQ(battery.MaxCapacity, 54000u);
    EXPECT_EQ(battery.RemainingCapacity, 21000u);
}

TEST(PowerInformation, LeavesABufferThatIsTooSmallAlone) {
    char buffer[8] = "intact";
    EXPECT_NE(CallNtPowerInformation(ProcessorInformation, nullptr, 0, buffer, sizeof(buffer)), 0);
    EXPECT_STREQ(buffer, "intact");
}
