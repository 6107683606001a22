# The commands of the project. The work is done by the scripts in tools/.

.PHONY: build test run clean

build:
	@tools/setup
	@tools/build x64
	@tools/build x86

test: build
	@tools/test x64 x86

run:
	@tools/setup
	@tools/build x86
	@tools/demo

clean:
	@tools/wine x64 --stop
	@tools/wine x86 --stop
	rm -rf build
