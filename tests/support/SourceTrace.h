// Read tracing: while installed, every read a formula makes through the
// accessors is checked against the links its line declared (or the reads
// its row marks "?", see forms/Lines.h). Each undeclared read is kept once,
// as "READER reads FORM+FIELD".
#pragma once

#include "model/ReadTrace.h"

#include <set>
#include <string>

namespace t1::test {

class SourceTrace : public ReadObserver {
public:
    SourceTrace() { previous_ = readObserver(); readObserver() = this; }
    ~SourceTrace() override { readObserver() = previous_; }
    SourceTrace(const SourceTrace&) = delete;
    SourceTrace& operator=(const SourceTrace&) = delete;

    void read(FieldData& reader, std::string_view form, std::string_view name) override;
    const std::set<std::string>& undeclared() const { return undeclared_; }
    // The undeclared reads, one a line.
    std::string report() const;

private:
    ReadObserver* previous_ = nullptr;
    std::set<std::string> undeclared_;
};

} // namespace t1::test
