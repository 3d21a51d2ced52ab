import QtQuick

// The baseline of bench_kitgallery and of the window benchmarks: a page of the
// same size with nothing on it.
Rectangle {
    width: 1280
    height: 1400
    color: "#101012"
}
