# The two commands of the README:
#   make play   builds and starts the game
#   make test   builds and runs every test
# Both install the Debian packages the build needs first, when they are missing.

BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

.PHONY: play test build deps bench sim format clean

play: build
	cd $(CURDIR) && ./$(BUILD)/app/hollowmere

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@tools/install-deps.sh

bench: build
	./$(BUILD)/bench/hollowmere_bench

format:
	find runtime core text player battle boss frontend overworld demo touch tests bench app tools \
	  \( -name '*.cpp' -o -name '*.h' \) -print0 2>/dev/null | xargs -0 clang-format -i

clean:
	rm -rf $(BUILD)
