#pragma once

// Wide enough for the products of two 32-bit differences and a step count.
using t_large = __int128;

// a / b rounded up, then down; b > 0.
template <typename T> T division_haute(T a, T b)
{
    const T q = a / b;
    return a % b > 0 ? q + 1 : q;
}

template <typename T> T division_basse(T a, T b)
{
    const T q = a / b;
    return a % b < 0 ? q - 1 : q;
}
