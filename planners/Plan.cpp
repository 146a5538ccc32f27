/*
 * Runs one planner by name without a window and turns its results into text lines. Each branch
 * asks for the refusal first, then constructs the planner, which does its sweep at once, prints
 * the samples, searches if the planner has a search, and closes it. Closing comes last because a
 * search leaves its best value written in the returns.
 */
#include "planners/Plan.h"

#include "planners/Donation.h"
#include "planners/Planners.h"

#include <cstdio>

namespace t1::planners {

namespace {

std::string money(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// Takes the input from the combined curve; the three curves share the same inputs.
void samples(const Planner& p, std::string& out) {
    for (int i = 0; i < kSamples; ++i) {
        const size_t k = static_cast<size_t>(i);
        out += "sample" + std::to_string(i) + "=" + money(p.combined[k].x) + " " + money(p.mine[k].y) + " " +
               money(p.theirs[k].y) + " " + money(p.combined[k].y) + "\n";
    }
}

} // namespace

bool runPlan(const std::string& name, std::string& out, std::string& message) {
    if (name == "rrsp") {
        if (message = rrspRefusal(); !message.empty()) return false;
        // The notice comes with a true result, so a message that is not empty does not by itself
        // mean failure.
        if (rrspAsksAboutLimit()) message = kRrspNoLimitNotice;
        RrspPlanner p;
        samples(p, out);
        p.close();
        return true;
    }
    if (name == "pension" || name == "medical") {
        if (message = name == "pension" ? pensionRefusal() : medicalRefusal(); !message.empty()) return false;
        if (name == "pension") {
            PensionPlanner p;
            samples(p, out);
            out += "best=" + money(p.best()) + "\n";
            p.close();
        } else {
            MedicalPlanner p;
            samples(p, out);
            out += "best=" + money(p.best()) + "\n";
            p.close();
        }
        return true;
    }
    if (name == "donation") {
        if (message = donationRefusal(); !message.empty()) return false;
        DonationPlanner p;
        // A couple: the splits at the top claim level; one return: the
        // claim levels (what it claims is twice the level).
        for (int i = 0; i < kSamples; ++i) {
            const DonationPlanner::Point& pt = p.couple() ? p.grid[20][static_cast<size_t>(i)]
                                                          : p.grid[static_cast<size_t>(i)][0];
            // A single return claims m - x with x = -m, so a level of 500 is printed as an input
            // of 1000.
            const double input = p.couple() ? pt.x : 2 * p.level[static_cast<size_t>(i)];
            out += "sample" + std::to_string(i) + "=" + money(input) + " " + money(pt.mine) + " " +
                   money(pt.theirs) + " " + money(pt.combined) + "\n";
        }
        const auto [x, m] = p.best();
        out += "best=" + money(x) + " " + money(m) + "\n";
        p.close();
        return true;
    }
    // Nothing has been appended to out at this point.
    message = "Unknown planner: " + name;
    return false;
}

} // namespace t1::planners
