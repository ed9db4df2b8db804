#pragma once

#include <string_view>

// What a long operation (read, merge, write) reports as it advances: the
// progress window's bar, or nothing at all in veltaro-cli and the tests.
class t_progression {
public:
    virtual ~t_progression() = default;
    // The operation now running, for the progress window's title; an
    // operation that does not name itself keeps its caller's title.
    virtual void titre(std::string_view) {}
    virtual void maximum(int valeur) = 0;
    virtual void position(int valeur) = 0;
};

class t_progression_muette final : public t_progression {
public:
    void maximum(int) override {}
    void position(int) override {}
};
