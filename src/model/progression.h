#pragma once

// What a long operation (read, merge, write) reports as it advances: the
// progress window's bar, or nothing at all in veltaro-cli and the tests.
class t_progression {
public:
    virtual ~t_progression() = default;
    virtual void maximum(int valeur) = 0;
    virtual void position(int valeur) = 0;
};

class t_progression_muette final : public t_progression {
public:
    void maximum(int) override {}
    void position(int) override {}
};
