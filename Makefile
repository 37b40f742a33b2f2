# The two commands of the README:
#   make play   builds and starts the game
#   make test   builds and runs every test
# Both install the Debian packages the build needs first, when they are missing.

BUILD ?= build
# The build players get: Release (-O3; the code has only static assertions, so NDEBUG loses
# none). Drawing is faster than at RelWithDebInfo's -O2 (bench/README figures: `make bench`);
# pass BUILD_TYPE=RelWithDebInfo for a build to step through in a debugger.
BUILD_TYPE ?= Release
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
# Extra ctest arguments, e.g. CTEST_ARGS="-LE long" to leave out the whole-game sim runs.
CTEST_ARGS ?=

FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 1800
FUZZ_RUNS ?= 10000000
FUZZ_TARGETS ?=

.PHONY: play test build deps bench sim format clean fuzz

play: build
	cd $(CURDIR) && ./$(BUILD)/app/hollowmere

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) $(CTEST_ARGS)

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@tools/install-deps.sh

bench: build
	./$(BUILD)/bench/hollowmere_bench

# Every fuzz target (fuzz/, clang with libFuzzer, ASan and UBSan) for FUZZ_SECONDS or
# FUZZ_RUNS inputs each, whichever comes first; FUZZ_TARGETS picks some.
fuzz:
	@tools/install-deps.sh fuzz
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DHM_FUZZ=ON -DHM_BENCH=OFF
	cmake --build $(FUZZ_BUILD) --target fuzz_targets -j $(JOBS)
	fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_RUNS) $(FUZZ_TARGETS)

format:
	find runtime core text player battle boss frontend overworld demo touch tests bench app tools \
	  \( -name '*.cpp' -o -name '*.h' \) -print0 2>/dev/null | xargs -0 clang-format -i

clean:
	rm -rf $(BUILD)
