Creator	"yFiles"
Version	"2.22"
graph
[
	hierarchic	1
	label	""
	directed	1
	node
	[
		id	0
		label	"Request"
		graphics
		[
			x	120.0
			y	40.0
			w	100.0
			h	40.0
			type	"roundrectangle"
			raisedBorder	0
			fill	"#CCFFCC"
			outline	"#000000"
		]
		LabelGraphics
		[
			text	"Request"
			fontSize	12
			fontName	"Dialog"
			anchor	"c"
		]
	]
	node
	[
		id	1
		label	"Parse"
		graphics
		[
			x	120.0
			y	130.0
			w	100.0
			h	40.0
			type	"rectangle"
			raisedBorder	0
			fill	"#FFCC00"
			outline	"#000000"
		]
		LabelGraphics
		[
			text	"Parse"
			fontSize	12
			fontName	"Dialog"
			anchor	"c"
		]
	]
	node
	[
		id	2
		label	"Valid?"
		graphics
		[
			x	120.0
			y	230.0
			w	70.0
			h	70.0
			type	"diamond"
			raisedBorder	0
			fill	"#99CCFF"
			outline	"#336699"
		]
		LabelGraphics
		[
			text	"Valid?"
			fontSize	12
			fontName	"Dialog"
			anchor	"c"
		]
	]
	node
	[
		id	3
		label	"Cache"
		graphics
		[
			x	320.0
			y	130.0
			w	60.0
			h	60.0
			type	"ellipse"
			raisedBorder	0
			fill	"#E6CCFF"
			outline	"#663399"
		]
		LabelGraphics
		[
			text	"Cache"
			fontSize	12
			fontName	"Dialog"
			anchor	"c"
		]
	]
	node
	[
		id	4
		label	"Answer"
		graphics
		[
			x	120.0
			y	340.0
			w	100.0
			h	40.0
			type	"hexagon"
			raisedBorder	0
			fill	"#FF9999"
			outline	"#990000"
		]
		LabelGraphics
		[
			text	"Answer"
			fontSize	12
			fontName	"Dialog"
			anchor	"c"
		]
	]
	node
	[
		id	5
		label	"Error"
		graphics
		[
			x	320.0
			y	230.0
			w	90.0
			h	40.0
			type	"octagon"
			raisedBorder	0
			fill	"#FFFFFF"
			outline	"#990000"
		]
		LabelGraphics
		[
			text	"Error"
			fontSize	12
			fontName	"Dialog"
			anchor	"c"
		]
	]
	edge
	[
		source	0
		target	1
		graphics
		[
			fill	"#000000"
			width	1.0
			targetArrow	"standard"
		]
	]
	edge
	[
		source	1
		target	2
		graphics
		[
			fill	"#000000"
			width	1.0
			targetArrow	"standard"
		]
	]
	edge
	[
		source	1
		target	3
		graphics
		[
			fill	"#663399"
			width	1.0
			targetArrow	"standard"
			Line
			[
				point
				[
					x	120.0
					y	130.0
				]
				point
				[
					x	320.0
					y	130.0
				]
			]
		]
	]
	edge
	[
		source	2
		target	4
		graphics
		[
			fill	"#000000"
			width	1.0
			targetArrow	"standard"
		]
	]
	edge
	[
		source	2
		target	5
		graphics
		[
			fill	"#990000"
			width	1.0
			targetArrow	"standard"
			Line
			[
				point
				[
					x	120.0
					y	230.0
				]
				point
				[
					x	320.0
					y	230.0
				]
			]
		]
	]
	edge
	[
		source	3
		target	4
		graphics
		[
			fill	"#663399"
			width	1.0
			targetArrow	"standard"
			Line
			[
				point
				[
					x	320.0
					y	130.0
				]
				point
				[
					x	400.0
					y	130.0
				]
				point
				[
					x	400.0
					y	340.0
				]
				point
				[
					x	120.0
					y	340.0
				]
			]
		]
	]
]
