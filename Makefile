# Kestrava's everyday commands. `make test` and `make play` are the quick start.
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
RELEASE_BUILD ?= build-release
BENCH_BUILD ?= build-bench
WEB_BUILD ?= build-web
# Where `make web-serve` listens: this machine only, unless told otherwise (see the README).
WEB_HOST ?= 127.0.0.1
WEB_PORT ?= 8080
CMAKE_FLAGS ?=
# Where `make install` puts the game (bin/, share/); give PREFIX=$HOME/.local for a home of your own.
PREFIX ?= /usr/local
# Our own builds treat warnings as errors; a plain `cmake` configure does not.
OUR_FLAGS := -DKESTRAVA_WERROR=ON

.PHONY: all deps configure build test play install release-check asan-test bench bench-optimised format clean web web-deps web-serve

# The window's tests (render, desktop) need a display: without one they run under a virtual
# display with Mesa's software renderer.
ifeq ($(DISPLAY)$(if $(shell command -v xvfb-run),,none),)
ON_DISPLAY := LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x720x24"
else
ON_DISPLAY :=
endif
# Leaks in the system's graphics and font libraries are theirs, not ours (see the file).
LSAN_SUPPRESSIONS := $(CURDIR)/scripts/lsan.supp

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(OUR_FLAGS) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Builds everything, the browser build with it (installing emscripten and chromium: the web tests
# play the page), and runs every test.
test: build web
	@$(ON_DISPLAY) ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Builds the game alone (no tests, no benchmarks) and starts it; `make play ARGS="--bot"` passes
# options on (see build/kestrava --help).
play: configure
	@cmake --build $(BUILD) -j $(JOBS) --target kestrava
	@$(BUILD)/kestrava $(ARGS)

# Builds the game and installs it under PREFIX: `make install PREFIX=$HOME/.local`.
install: configure
	@cmake --build $(BUILD) -j $(JOBS) --target kestrava kestrava_icon
	@cmake --install $(BUILD) --prefix $(PREFIX)

# The optimised build a player makes (-O3), kept lean for CI: the program and the whole-match
# stories, which play the optimised game headless; then the program installed into a temporary
# prefix and played from there.
release-check: deps
	@cmake -S . -B $(RELEASE_BUILD) -DCMAKE_BUILD_TYPE=Release -DKESTRAVA_BENCH=OFF $(OUR_FLAGS) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(RELEASE_BUILD) -j $(JOBS) --target kestrava kestrava_icon kestrava_scenarios_tests
	@$(ON_DISPLAY) ctest --test-dir $(RELEASE_BUILD) --output-on-failure -j $(JOBS) -L 'install|scenarios'

# The same tests with AddressSanitizer and UndefinedBehaviorSanitizer.
# intercept_tls_get_addr=0: this compiler's sanitizer runtime guesses the bounds of a thread-local
# block a library allocates at run time from a header that this C library no longer writes; when
# the block happens to start 16 bytes into a page (a matter of where the heap put it) the leak
# check scans from a nonsense address and dies ("Tracer caught signal 11") after every test has
# passed. The blocks are heap memory reachable from the thread's own storage, which the leak
# check scans anyway, so nothing goes unchecked without the guess.
asan-test: deps
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKESTRAVA_SANITIZE=ON -DKESTRAVA_BENCH=OFF $(OUR_FLAGS) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1 \
		LSAN_OPTIONS=suppressions=$(LSAN_SUPPRESSIONS):print_suppressions=0 \
		$(ON_DISPLAY) ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# The browser build: build-web/kestrava.html with its .js, .wasm and .data, made with Debian's
# emscripten (scripts/install-deps.sh --web installs it, chromium and the test driver).
web-deps:
	@scripts/install-deps.sh --web

web: web-deps
	@NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) >/dev/null
	@NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) -j $(JOBS)

# Serves the browser build on http://$(WEB_HOST):$(WEB_PORT)/kestrava.html. Only this machine can
# open it; for a phone on the same network give WEB_HOST=0.0.0.0 (every machine on that network can
# then load the page).
web-serve: web
	@echo "Serving http://$(WEB_HOST):$(WEB_PORT)/kestrava.html (Ctrl-C stops)"
	@cd $(WEB_BUILD) && python3 -m http.server --bind $(WEB_HOST) $(WEB_PORT)

# Runs the engine benchmarks (median of repeated runs).
bench: build
	@for b in $(BUILD)/bench/kestrava_*_bench; do \
		$$b --benchmark_repetitions=9 --benchmark_report_aggregates_only=true; done

# The same benchmarks built as a player's optimised build is (-O3), with link-time optimisation
# across the game's libraries, in a folder of their own and without the tests (CI builds none of
# it); `make bench-optimised BENCH_ARGS=--benchmark_filter=FirstMatch` runs one.
BENCH_ARGS ?= --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
bench-optimised: deps
	@cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON \
		-DBUILD_TESTING=OFF $(OUR_FLAGS) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS)
	@for b in $(BENCH_BUILD)/bench/kestrava_*_bench; do $$b $(BENCH_ARGS); done

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	@rm -rf $(BUILD) $(ASAN_BUILD) $(RELEASE_BUILD) $(BENCH_BUILD) $(WEB_BUILD)
