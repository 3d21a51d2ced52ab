# Thin wrapper around CMake. `make test` and `make run` work on a fresh Debian 12
# machine: both install what is missing first.

JOBS ?= $(shell nproc)
# Tests spend about half their time waiting (for timers, peers, the virtual
# display), so twice as many run at once as there are cores: on two cores that
# takes the tests from about 17 minutes to about 11.
TEST_JOBS ?= $(shell echo $$((2 * $$(nproc))))
CMAKE_GEN := -G Ninja

.PHONY: all deps test bench fuzz format format-check clean run run-fakes install install-build

all: test

deps:
	bash scripts/install-deps.sh

# format-check comes first: unformatted code fails CI before the long build starts.
test: deps format-check
	cmake -S . -B build/test $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_SANITIZE=ON
	cmake --build build/test -j $(JOBS)
	cd build/test && ctest --output-on-failure -j $(TEST_JOBS)

# The program in a Release build of its own. Without a display it says how to
# use a virtual one; run-fakes starts it with the fake privileged service and
# tunnel daemon of tests/support/ (nothing of the machine's own is touched).
# Configured once: the build step reruns CMake by itself when a CMake file
# changed, so configuring on every call only costs time. The test is on the
# generator's output, not the cache: a configure that ended in an error leaves
# a cache behind but no build.ninja, and the next call must configure again.
RELEASE_CONFIGURE = test -f build/release/build.ninja || \
	cmake -S . -B build/release $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release
run: deps
	$(RELEASE_CONFIGURE)
	cmake --build build/release -j $(JOBS) --target vadevodive
	bash scripts/run.sh build/release

run-fakes: deps
	$(RELEASE_CONFIGURE)
	cmake --build build/release -j $(JOBS) --target vadevodive fakeprivilegedservice_program \
		faketunneldaemon_program
	bash scripts/run.sh build/release --fakes

# Installs a Release build as a desktop program: under PREFIX (/usr/local),
# inside DESTDIR when given (a staging folder for a package). It is built in a
# folder of its own without the test seams (CORVANE_TEST_SEAMS), which `make
# run-fakes` and the tests need. Writing to /usr/local needs root: build first
# with `make install-build`, then `sudo make install`.
PREFIX ?= /usr/local
INSTALL_CONFIGURE = test -f build/install/CMakeCache.txt || \
	cmake -S . -B build/install $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DCORVANE_BUILD_TESTS=OFF \
		-DCORVANE_TEST_SEAMS=OFF
install-build: deps
	$(INSTALL_CONFIGURE)
	cmake --build build/install -j $(JOBS) --target vadevodive corvane_desktop_icons
install: install-build
	DESTDIR="$(DESTDIR)" cmake --install build/install --prefix "$(PREFIX)"

# The bench build is also the libraries' build without precompiled headers, so a
# missing #include that the sanitizer build's headers hide fails here.
bench: deps
	cmake -S . -B build/bench $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DCORVANE_BUILD_TESTS=OFF -DCORVANE_BUILD_BENCH=ON \
		-DCORVANE_PCH=OFF
	cmake --build build/bench -j $(JOBS)
	@bash scripts/run-benchmarks.sh build/bench

# The fuzz targets (share links, vpn:// keys, QR series), with clang and
# libFuzzer in a build folder of their own; each runs FUZZ_SECONDS on a copy
# of its seed corpus.
FUZZ_SECONDS ?= 60
fuzz: deps
	cmake -S . -B build/fuzz $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_SANITIZE=ON \
		-DCORVANE_BUILD_TESTS=OFF -DCORVANE_BUILD_FUZZ=ON -DCORVANE_PCH=OFF \
		-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCORVANE_FUZZ_SECONDS=$(FUZZ_SECONDS)
	cmake --build build/fuzz -j $(JOBS) --target fuzz-run

format:
	git ls-files -z '*.cpp' '*.h' | xargs -0 -r clang-format -i

format-check: deps
	@git ls-files -z '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run --Werror \
		|| { echo "format-check: sources differ from .clang-format; run 'make format'"; exit 1; }

clean:
	rm -rf build
