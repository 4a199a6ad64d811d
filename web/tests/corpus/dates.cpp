// Calendar arithmetic: leap years, Zeller's day of the week, days between dates, a calendar.
#include <cstdio>
#include <initializer_list>

// Computes with year, month and day numbers, months counting from 1. The leap-year test feeds the
// month lengths, which feed the running day count, while the weekday comes from a closed formula
// of its own. Main prints results from each, ending with a month laid out in weeks.
bool isLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeap(year) ? 29 : days[month - 1];
}

// 0 for Sunday to 6 for Saturday.
int dayOfWeek(int year, int month, int day)
{
    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // at the end of the counted year.
    if (month < 3) {
        month += 12;
        year -= 1;
    }
    int k = year % 100;
    int j = year / 100;
    // For 1 January 2000 the month is 13, k is 99 and j is 19: 1 + 36 + 99 + 24 + 4 + 95 = 259,
    // which leaves 0, a Saturday. The return line turns that into 6.
    int h = (day + 13 * (month + 1) / 5 + k + k / 4 + j / 4 + 5 * j) % 7;  // 0 is Saturday
    return (h + 6) % 7;
}

// Days since 1 January of year 1.
int daysSinceStart(int year, int month, int day)
{
    int days = 0;
    for (int y = 1; y < year; ++y) {
        days += isLeap(y) ? 366 : 365;
    }
    for (int m = 1; m < month; ++m) {
        days += daysInMonth(year, m);
    }
    return days + day - 1;
}

int main()
{
    const char* names[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                           "Thursday", "Friday", "Saturday"};
    const int dates[][3] = {
        {1969, 7, 20}, {2000, 1, 1}, {2024, 2, 29}, {1815, 12, 10}, {2038, 1, 19}};
    for (const auto& d : dates) {
        std::printf("%04d-%02d-%02d was a %s\n", d[0], d[1], d[2],
                    names[dayOfWeek(d[0], d[1], d[2])]);
    }
    for (int year : {1900, 2000, 2023, 2024, 2100}) {
        std::printf("%d is %sa leap year\n", year, isLeap(year) ? "" : "not ");
    }
    // Both counts start from the same day, so their difference is the number of days between the
    // dates.
    int between = daysSinceStart(2024, 12, 25) - daysSinceStart(1969, 7, 20);
    std::printf("from 1969-07-20 to 2024-12-25: %d days, about %d weeks\n", between, between / 7);
    int thirteenths = 0;
    for (int year = 1901; year <= 2000; ++year) {
        for (int month = 1; month <= 12; ++month) {
            thirteenths += dayOfWeek(year, month, 13) == 5 ? 1 : 0;
        }
    }
    std::printf("Fridays the 13th in the 20th century: %d\n", thirteenths);
    std::printf("\n     February 2024\nSu Mo Tu We Th Fr Sa\n");
    int first = dayOfWeek(2024, 2, 1);
    for (int i = 0; i < first; ++i) {
        std::printf("   ");
    }
    for (int day = 1; day <= daysInMonth(2024, 2); ++day) {
        // The line breaks after each Saturday. This month starts on a Thursday, so first is 4 and
        // day 3 gives 7 % 7 == 0.
        std::printf("%2d%c", day, (first + day) % 7 == 0 ? '\n' : ' ');
    }
    std::printf("\n");
    return 0;
}
